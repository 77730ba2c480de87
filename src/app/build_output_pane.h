#pragma once

#include "app/build_log_follower.h"
#include "platform/io/process.h"
#include "runner/build_run.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zemta {

// The pane "ビルド結果": for each run this window started, a header, the
// output as the run's log grows, and an end line; runs that overlap are shown
// one after the other. It holds the last 10,000 lines of output of all runs
// together (fewer when they hold millions of characters): older runs go first,
// with a line naming their logs, then the first lines of the run shown, with a
// note naming its log. Read-only.
class BuildOutputPane : public QWidget {
  Q_OBJECT

 public:
  // Told when a run's end line is shown: its end, and its last non-empty line of output.
  using RunShown = std::function<void(const platform::ProcessEvent&, const QString&)>;

  explicit BuildOutputPane(QWidget* parent = nullptr);
  ~BuildOutputPane() override;

  // The first line of a run's log, as the pane shows it as the run's header.
  static std::string LogHeader(const BuildRun& run);

  void Follow(const BuildRun& run);
  // The followed run's end: its end line goes into its log, and the rest of its
  // output (the last lines of it when much is left), its end line and RunShown
  // follow at once.
  void Finish(const platform::ProcessEvent& event);
  // A line of Zemta's own, after what is shown.
  void AddNote(const QString& text);
  void SetRunShown(RunShown told);
  const QPlainTextEdit& Text() const { return TextView(); }
  // What the pane holds: its lines, and their characters.
  int LinesHeld() const;
  qsizetype CharactersHeld() const;
  // Its title and text are made before it first shows, so that they show with it.
  void setVisible(bool visible) override;

 private:
  struct Run;
  // The lines of one run, or of one note, in the order shown.
  struct Section {
    int blocks = 0;
    int outputLines = 0;
    QString logPath;  // "" for a note
  };

  QPlainTextEdit& TextView() const;
  void MakeContents();
  void FollowTheEnd();
  void ReadSlice();
  void ShowEnded(Run& run);
  void WriteEndLine(Run& run);
  void StartSection(Run& run);
  void EndSection(Run& run);
  void SkipToLastLines(Run& run);
  void AppendLines(const QStringList& lines);
  void ShowPendingLine(const QString& text);
  bool Over() const;
  void MakeRoom();
  void DropOldestSection();
  int LinesToLeaveOut() const;
  void LeaveOut(int count);
  void ShowLeftOutNote();
  void ShowGoneRunsLine();
  int OpenSectionStart() const;
  int FirstLineBlock() const { return OpenSectionStart() + 1 + (m_hasLeftOutNote ? 1 : 0); }
  void InsertBlockBefore(int number);
  void SetBlockText(int number, const QString& text);
  void AppendBlock(const QString& text);

  QPlainTextEdit* m_text = nullptr;
  QTimer m_reading;
  std::deque<std::unique_ptr<Run>> m_runs;
  RunShown m_runShown;
  std::deque<Section> m_sections;
  // The logs of the runs that went, named by the pane's first line.
  QStringList m_goneLogs;
  int m_outputLinesHeld = 0;
  // The section of the front run, the last of m_sections while open: how many
  // of its lines are there, how many went or were skipped unread, and whether
  // the line after its header says so.
  bool m_sectionOpen = false;
  int m_linesShown = 0;
  long long m_linesLeftOut = 0;
  bool m_outputSkipped = false;
  bool m_hasLeftOutNote = false;
  // The line the run is writing, shown as the last block while it has no end.
  std::optional<QString> m_pendingLine;
  bool m_followingEnd = true;
};

}  // namespace zemta
