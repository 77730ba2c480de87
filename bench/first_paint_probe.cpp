// Linked into the start-up programs: at the first paint of the main window the
// program says so on its standard output, then how big the window is and how
// many tree items it shows, and quits.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <unistd.h>

#include <string>

namespace {

void Say(const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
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
        std::to_string(items) + "\n");
    QCoreApplication::quit();
  }

  QMainWindow* m_window = nullptr;
};

void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance())); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
