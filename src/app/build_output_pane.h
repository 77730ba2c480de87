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

// The pane "ビルド結果": for each run this window started, a header, the
// output as the run's log grows (the last 10,000 lines of a run), and an end
// line; runs that overlap are shown one after the other. Read-only.
class CBuildOutputPane : public QWidget {
  Q_OBJECT

 public:
  // Told when a run's end line is shown: its end, and its last non-empty line of output.
  using RunShown = std::function<void(const platform::ProcessEvent&, const QString&)>;

  explicit CBuildOutputPane(QWidget* parent = nullptr);
  ~CBuildOutputPane() override;

  // The first line of a run's log, as the pane shows it as the run's header.
  static std::string LogHeader(const BuildRun& run);

  void Follow(const BuildRun& run);
  // The followed run's end: its end line comes once its log is read through.
  void Finish(const platform::ProcessEvent& event);
  // A line of Zemta's own, after what is shown.
  void AddNote(const QString& text);
  void SetRunShown(RunShown told);
  const QPlainTextEdit& Text() const { return m_text; }

 private:
  struct Run;

  void FollowTheEnd();
  void ReadSlice();
  void StartSection(Run& run);
  void EndSection(Run& run);
  void AppendLines(const QStringList& lines);
  void LeaveOut(int count);
  void ShowLeftOutNote();
  void AppendBlock(const QString& text);

  QPlainTextEdit m_text;
  QTimer m_reading;
  std::deque<std::unique_ptr<Run>> m_runs;
  RunShown m_runShown;
  // The section of the front run: where its output lines begin, how many are
  // there and how many went, and the block saying so (-1 before any went).
  int m_firstLineBlock = 0;
  int m_linesShown = 0;
  long long m_linesLeftOut = 0;
  int m_noteBlock = -1;
  bool m_followingEnd = true;
};
