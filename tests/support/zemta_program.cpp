#include "tests/support/zemta_program.h"

#include "app/main_frame.h"
#include "app/user_settings.h"
#include "app/zemta_app.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/ui/status_bar.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/window_input.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>

namespace testsupport {

namespace {

constexpr char kScript[] = "generator/gen.rb";

constexpr char kStandInRubyScript[] =
    "wait-while '$here/hold'\n"
    "record '$here/runs.log' \"\\t\" '' \"\\n\"\n"
    "exit-from '$here/exit_code'\n";

std::vector<std::string> SplitAtTabs(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; std::getline(in, word, '\t');) words.push_back(word);
  return words;
}

}  // namespace

ZemtaProgram::ZemtaProgram() : ZemtaProgram(Options{}) {}

ZemtaProgram::ZemtaProgram(const Options& options)
    : m_workspace(TestWorkspace::Options{"", kScript, options.makeLogFolder, options.workspaceFolder}) {
  const TempFolder& folder = m_workspace.Folder();
  QDir().mkpath(QString::fromStdString(folder.File("generator")));
  folder.Write(kScript, "# the generator is the stand-in Ruby's business\n");
  WriteStandIn(folder.File(kStandInRuby), kStandInRubyScript);
  folder.Write("velkin.conf", "LOG_DIRECTORY = '" + folder.File("log") + "'\r\nOUTPUT_DIRECTORY = '" + options.outputDirectory +
                                  "'\r\nLASTEST_FILENAME = 'index.html'\r\n");
  folder.Write("data.ini", "[Main]\r\nConfPath=" + folder.File("velkin.conf") + "\r\nVelkinPath=" +
                               folder.File(kScript) + "\r\nRubyPath=" + folder.File(kStandInRuby) + "\r\n");
}

ZemtaProgram::~ZemtaProgram() = default;

bool ZemtaProgram::Start(const QStringList& arguments) {
  // Every program starts with empty per-user settings (the recent-file list among them).
  QSettings(zemta::UserSettings::Organisation(), zemta::UserSettings::Application()).clear();
  return Launch(arguments);
}

bool ZemtaProgram::StartChangingBeforeFirstPaint(const std::function<void()>& change) {
  QSettings(zemta::UserSettings::Organisation(), zemta::UserSettings::Application()).clear();
  return Launch({}, change);
}

bool ZemtaProgram::Restart(const QStringList& arguments) {
  m_app.reset();
  return Launch(arguments);
}

bool ZemtaProgram::Launch(const QStringList& arguments, const std::function<void()>& beforeFirstPaint) {
  m_app = std::make_unique<CZemtaApp>();
  m_app->SetArguments(arguments);
  if (!m_app->InitInstance()) return false;
  if (beforeFirstPaint) beforeFirstPaint();
  // Started as the user sees it: the window painted, and with it the folder watch started.
  return QTest::qWaitForWindowActive(m_app->MainWindow()) && QTest::qWaitFor([this] { return Doc().WatchStarted(); });
}

const TestWorkspace& ZemtaProgram::Workspace() const { return m_workspace; }

std::string ZemtaProgram::File(const std::string& name) const { return m_workspace.Folder().File(name); }

CZemtaApp& ZemtaProgram::App() const { return *m_app; }

CMainFrame& ZemtaProgram::Frame() const { return *static_cast<CMainFrame*>(m_app->MainWindow()); }

CZemtaDoc& ZemtaProgram::Doc() const { return *static_cast<CZemtaDoc*>(m_app->Documents()->ActiveDocument()); }

CLeftView& ZemtaProgram::Tree() const { return *Frame().findChild<CLeftView*>(); }

CZemtaView& ZemtaProgram::Editor() const { return *Frame().findChild<CZemtaView*>(); }

platform::ui::StatusBar& ZemtaProgram::StatusBar() const { return *Frame().findChild<platform::ui::StatusBar*>(); }

QString ZemtaProgram::StatusText() const { return StatusBar().MessageText(); }

QAction* ZemtaProgram::MenuItem(int command) const { return Frame().FindMenuAction(command); }

QMenu* ZemtaProgram::MenuOf(int command) const {
  QAction* item = MenuItem(command);
  if (!item) return nullptr;
  for (QObject* holder : item->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
  return nullptr;
}

QAction* ZemtaProgram::OpenMenuOf(int command) const {
  // What the menu says as it opens; a real popup on the offscreen platform
  // would take the focus with it and not give it back.
  if (QMenu* menu = MenuOf(command)) emit menu->aboutToShow();
  return MenuItem(command);
}

bool ZemtaProgram::Run(int command) const { return Frame().Router().Run(command); }

void ZemtaProgram::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
  // What waits for the event loop comes first, as between a user's keys (the
  // commands' states among it).
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &Frame(), key, modifiers);
  QApplication::processEvents();
}

void ZemtaProgram::OpenDay(const char* month, const char* day) const {
  QTreeWidgetItem* item = FindTreeItem(Tree(), QString::fromUtf8(month), QString::fromUtf8(day));
  if (!item) {
    ADD_FAILURE() << "no day " << month << " " << day << " in\n" << TreeOutline().toStdString();
    return;
  }
  ClickTreeItem(Tree(), item);
}

QString ZemtaProgram::TreeOutline() const { return testsupport::TreeOutline(Tree()); }

std::vector<std::vector<std::string>> ZemtaProgram::Runs() const {
  std::vector<std::vector<std::string>> runs;
  if (!m_workspace.Folder().Exists("runs.log")) return runs;
  std::istringstream in(m_workspace.Folder().Read("runs.log"));
  for (std::string line; std::getline(in, line);) runs.push_back(SplitAtTabs(line));
  return runs;
}

bool ZemtaProgram::WaitForStatus(const QString& text) const {
  return QTest::qWaitFor([this, &text] { return StatusText() == text; }, 10000);
}

}  // namespace testsupport
