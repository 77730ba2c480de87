#pragma once

#include "tests/support/test_workspace.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CLeftView;
class CMainFrame;
class CZemtaApp;
class CZemtaDoc;
class CZemtaView;
class QAction;
class QMenu;

namespace platform::ui {
class StatusBar;
}

namespace testsupport {

// The stand-in Ruby's name in the workspace.
#ifdef _WIN32
inline constexpr char kStandInRuby[] = "ruby.exe";
#else
inline constexpr char kStandInRuby[] = "ruby";
#endif

// The whole program on a prepared workspace: data.ini with all three paths, a
// velkin.conf with manuscript and output folders, the manuscript folder log/,
// the script generator/gen.rb (the generator runs in generator/), and a stand-in for Ruby (kStandInRuby, the stand-in
// program running ruby.script) that appends one line per run to runs.log: its working folder, then its words,
// TAB-separated. It waits while the file "hold" exists and ends with the number in "exit_code" (0 without it). A test
// may replace any of these files before Start.
class ZemtaProgram {
 public:
  struct Options {
    // OUTPUT_DIRECTORY as written in velkin.conf.
    std::string outputDirectory = "./html";
    bool makeLogFolder = true;
    // The workspace's folder, when another process made it; empty: a fresh one.
    std::string workspaceFolder = {};
  };

  ZemtaProgram();
  explicit ZemtaProgram(const Options& options);
  ~ZemtaProgram();
  ZemtaProgram(const ZemtaProgram&) = delete;
  ZemtaProgram& operator=(const ZemtaProgram&) = delete;

  // The application's start-up with the command line's words; then the main
  // window is active. false when the start-up failed.
  bool Start(const QStringList& arguments = {});
  // Start, with change run after the start-up searched the entries and before
  // the window is first painted, which starts the folder watch.
  bool StartChangingBeforeFirstPaint(const std::function<void()>& change);
  // Quits the program and starts it again on the same workspace, keeping the
  // per-user settings it left.
  bool Restart(const QStringList& arguments = {});

  const TestWorkspace& Workspace() const;
  // Paths in the workspace.
  std::string File(const std::string& name) const;
  CZemtaApp& App() const;
  CMainFrame& Frame() const;
  CZemtaDoc& Doc() const;
  CLeftView& Tree() const;
  CZemtaView& Editor() const;
  platform::ui::StatusBar& StatusBar() const;
  QString StatusText() const;

  // The menu bar's item of the command as it stands: its state is the one of
  // the last time its menu opened, or the focus moved.
  QAction* MenuItem(int command) const;
  // The menu bar's popup that holds the command's item, or null.
  QMenu* MenuOf(int command) const;
  // The command's item as its menu shows it on opening, as the user sees it
  // before choosing it.
  QAction* OpenMenuOf(int command) const;
  bool Run(int command) const;
  // A key press where the focus is, as the user makes it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
  // A click on the day's item of the tree; a test failure when there is none.
  void OpenDay(const char* month, const char* day) const;
  // The tree's items, as testsupport::TreeOutline shows them.
  QString TreeOutline() const;

  // The stand-in generator's runs so far, each its working folder and words.
  std::vector<std::vector<std::string>> Runs() const;
  // Waits until the message pane shows the text (at most ten seconds).
  bool WaitForStatus(const QString& text) const;

 private:
  bool Launch(const QStringList& arguments, const std::function<void()>& beforeFirstPaint = {});

  TestWorkspace m_workspace;
  std::unique_ptr<CZemtaApp> m_app;
};

}  // namespace testsupport
