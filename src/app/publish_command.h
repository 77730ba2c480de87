#pragma once

#include "publish/publish_destination.h"
#include "publish/publish_failure.h"
#include "publish/publish_plan.h"
#include "publish/publish_progress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace zemta {

class BuildOutputPane;
class PasswordSource;
class PublishWorker;

// One publish of the output folder to the destination of the user's settings,
// as 公開 runs it: the password (kept, else asked), the plan, the questions
// about an unknown host key and about files to remove, then the files, each
// with its line in the build output pane and the progress in the message
// pane. The network work runs on the worker's thread; the window never waits.
// The owner's child, and the worker its own, while the owner's object keeps them.
class PublishCommand : public QObject {
  Q_OBJECT

 public:
  using Report = std::function<void(const QString&)>;

  // status shows a message in the message pane; showPane opens the build output pane.
  PublishCommand(QWidget& owner, BuildOutputPane& pane, PasswordSource& passwords, Report status,
                 std::function<void()> showPane);
  ~PublishCommand() override;

  bool Running() const { return m_running; }
  void Start(const QString& outputFolder);
  // Ends the run after the file being sent.
  void Stop();

 signals:
  // A run started or ended: the commands that depend on it change their state.
  void RunningChanged();

 private:
  void Begin();
  void FindPassword();
  void OnPasswordFound(const std::optional<QString>& kept);
  void StartWorker(const QString& password);
  void OnPlanned(const PublishFailure& failure, const PublishPlan& plan);
  void OnProgressed(const PublishProgress& progress);
  void OnPublished(const PublishFailure& failure);
  // The first connection: true when the user trusts the key (then it is added).
  bool TrustHostKey(const PublishFailure& unknown);
  bool AgreeToRemove(const PublishPlan& plan);
  QString FailureText(const PublishFailure& failure);
  QString StoppedText() const;
  // Done: all sent; Declined: stopped, or the user said no; Failed: the engine's failure.
  enum class Ending { Done, Declined, Failed };
  void End(const QString& outcome, Ending ending);

  QWidget& m_owner;
  BuildOutputPane& m_pane;
  PasswordSource& m_passwords;
  Report m_status;
  std::function<void()> m_showPane;

  PublishDestination m_destination;
  QString m_outputFolder;
  QString m_password;
  // The user typed it for this run: it is kept once the server took it.
  bool m_passwordTyped = false;
  PublishPlan m_plan;
  bool m_removeAgreed = false;
  int m_filesSent = 0;
  bool m_running = false;
  bool m_stopRequested = false;
  QElapsedTimer m_clock;
  std::unique_ptr<PublishWorker> m_worker;
};

}  // namespace zemta
