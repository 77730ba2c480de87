// Linked into the start-up programs: at the first paint of the main window the
// program says so on its standard output, then how big the window is, how many
// tree items it shows, its peak memory so far and its resident set, and quits.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

void Say(const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// A size in kB of the process's own ("VmHWM:", the peak resident size, or
// "VmRSS:", the resident set now). A parent's rusage of the child would not do:
// a child started by posix_spawn shares its parent's memory until it runs the
// program, and the kernel counts that as the child's.
std::string OwnKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return std::to_string(std::stol(line.substr(key.size())));
  return "0";
}

class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (m_window == nullptr && event->type() == QEvent::Paint && object->isWidgetType()) {
      m_window = qobject_cast<QMainWindow*>(static_cast<QWidget*>(object)->window());
      // The rest of the window paints in the same pass; report after it.
      if (m_window != nullptr) QMetaObject::invokeMethod(this, [this] { Report(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Report() {
    Say("painted\n");
    long items = 0;
    if (auto* tree = m_window->findChild<QTreeWidget*>())
      for (QTreeWidgetItemIterator it(tree); *it; ++it) ++items;
    Say("window " + std::to_string(m_window->width()) + " " + std::to_string(m_window->height()) + " items " +
        std::to_string(items) + "\npeak " + OwnKilobytes("VmHWM:") + " rss " + OwnKilobytes("VmRSS:") + "\n");
    QCoreApplication::quit();
  }

  QMainWindow* m_window = nullptr;
};

void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance())); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
