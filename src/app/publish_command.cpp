#include "app/publish_command.h"

#include "app/build_output_pane.h"
#include "app/user_settings.h"
#include "platform/prompt/prompts.h"
#include "publish/password_source.h"
#include "publish/publish_worker.h"
#include "publish/publisher.h"
#include "res/messages.h"
#include "wording/publish_wording.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

namespace zemta {

namespace {

QString Bytes(qint64 count) {
  return res::Message(res::MessageId::PublishBytes).arg(QLocale(QLocale::Japanese).toString(count));
}

// A size as the message pane shows it, short.
QString Size(qint64 bytes) {
  if (bytes < 1024) return Bytes(bytes);
  if (bytes < 1024 * 1024) return res::Message(res::MessageId::PublishKilobytes).arg(bytes / 1024.0, 0, 'f', 1);
  return res::Message(res::MessageId::PublishMegabytes).arg(bytes / (1024.0 * 1024.0), 0, 'f', 1);
}

QString DoneText(size_t sent, size_t removed) {
  if (removed > 0) return res::Message(res::MessageId::PublishDone).arg(sent).arg(removed);
  if (sent > 0) return res::Message(res::MessageId::PublishSent).arg(sent);
  return res::Message(res::MessageId::PublishNothingChanged);
}

// The destination as the run's header names it.
QString DestinationName(const PublishDestination& destination) {
  static const char* const kSchemes[] = {"sftp", "ftps", "ftp"};
  if (destination.kind == PublishDestination::Kind::LocalFolder)
    return QDir::toNativeSeparators(destination.remoteFolder);
  QString folder = destination.remoteFolder;
  if (!folder.startsWith(QLatin1Char('/'))) folder.prepend(QLatin1Char('/'));
  return QStringLiteral("%1://%2@%3:%4%5")
      .arg(QLatin1String(kSchemes[int(destination.kind)]), destination.user, destination.host)
      .arg(destination.EffectivePort())
      .arg(folder);
}

// A destination that names no place yet: the settings page was never filled in.
bool Unset(const PublishDestination& destination) {
  return destination.remoteFolder.isEmpty() ||
         (destination.kind != PublishDestination::Kind::LocalFolder && destination.host.isEmpty());
}

}  // namespace

PublishCommand::PublishCommand(QWidget& owner, BuildOutputPane& pane, PasswordSource& passwords, Report status,
                               std::function<void()> showPane)
    : QObject(&owner),
      m_owner(owner),
      m_pane(pane),
      m_passwords(passwords),
      m_status(std::move(status)),
      m_showPane(std::move(showPane)) {}

PublishCommand::~PublishCommand() = default;

void PublishCommand::Start(const QString& outputFolder) {
  if (m_running) return;
  m_destination = UserSettings().Destination();
  if (Unset(m_destination)) return m_status(res::Message(res::MessageId::PublishNoDestination));
  if (!QFileInfo(outputFolder).isDir())
    return m_status(res::Message(res::MessageId::PublishNoOutputFolder).arg(QDir::toNativeSeparators(outputFolder)));
  m_outputFolder = outputFolder;
  Begin();
  if (m_destination.NeedsPassword())
    FindPassword();
  else
    StartWorker(QString());
}

void PublishCommand::Begin() {
  m_running = true;
  m_stopRequested = false;
  m_filesSent = 0;
  m_removeAgreed = false;
  m_passwordTyped = false;
  m_clock.start();
  const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  m_pane.AddNote(res::Message(res::MessageId::PublishRunHeader)
                     .arg(time, QDir::toNativeSeparators(m_outputFolder), DestinationName(m_destination)));
  m_status(res::Message(res::MessageId::PublishRunning));
  emit RunningChanged();
}

// A secret store answers on the event loop: the command may be gone by then.
void PublishCommand::FindPassword() {
  QPointer<PublishCommand> self(this);
  m_passwords.Find(m_destination, [self](std::optional<QString> kept) {
    if (self) self->OnPasswordFound(kept);
  });
}

// None kept: the user is asked, and told when it lasts only until Zemta ends.
void PublishCommand::OnPasswordFound(const std::optional<QString>& kept) {
  if (kept) return StartWorker(*kept);
  QString question = res::Message(res::MessageId::PublishPasswordQuestion).arg(m_destination.user, m_destination.host);
  if (!m_passwords.Lasting()) question += "\n\n" + res::Message(res::MessageId::PublishPasswordKeptInMemory);
  QString typed;
  if (!platform::CurrentPrompts().AskPassword(&m_owner, question, typed))
    return End(res::Message(res::MessageId::PublishNoPassword), Ending::Declined);
  m_passwordTyped = true;
  StartWorker(typed);
}

void PublishCommand::StartWorker(const QString& password) {
  m_password = password;
  if (m_worker) m_worker.release()->deleteLater();
  m_worker = std::make_unique<PublishWorker>(m_destination, m_outputFolder, PublishDataFolder(), password, this);
  connect(m_worker.get(), &PublishWorker::Planned, this, &PublishCommand::OnPlanned);
  connect(m_worker.get(), &PublishWorker::Progressed, this, &PublishCommand::OnProgressed);
  connect(m_worker.get(), &PublishWorker::Published, this, &PublishCommand::OnPublished);
  m_worker->StartPlan();
}

void PublishCommand::OnPlanned(const PublishFailure& failure, const PublishPlan& plan) {
  if (failure.kind == PublishErrorKind::HostKeyUnknown && !m_stopRequested) {
    if (!TrustHostKey(failure)) return End(res::Message(res::MessageId::PublishHostKeyRefused), Ending::Declined);
    return StartWorker(m_password);
  }
  if (!failure.ok()) return End(FailureText(failure), Ending::Failed);
  if (m_stopRequested) return End(StoppedText(), Ending::Declined);
  // The server took the password: it is kept for the next publish.
  if (m_passwordTyped) m_passwords.Keep(m_destination, m_password);
  m_plan = plan;
  m_filesSent = 0;
  m_pane.AddNote(res::Message(res::MessageId::PublishPlanLine)
                     .arg(plan.toSend.size())
                     .arg(Size(plan.BytesToSend()))
                     .arg(plan.unchanged)
                     .arg(plan.alreadyThere.size()));
  m_removeAgreed = AgreeToRemove(plan);
  if (m_stopRequested) return End(StoppedText(), Ending::Declined);
  m_worker->StartPublish(plan, m_removeAgreed);
}

bool PublishCommand::TrustHostKey(const PublishFailure& unknown) {
  return platform::CurrentPrompts().AskChoice(&m_owner, PublishHostKeyQuestion(unknown, m_destination),
                                              PublishHostKeyAnswers()) == 0 &&
         m_worker->TrustHostKey(unknown);
}

// Only files that Zemta published there are ever listed.
bool PublishCommand::AgreeToRemove(const PublishPlan& plan) {
  if (plan.toRemove.empty()) return false;
  const QString question = res::Message(res::MessageId::PublishRemoveQuestion)
                               .arg(plan.toRemove.size())
                               .arg(QStringList(plan.toRemove.begin(), plan.toRemove.end()).join(QLatin1Char('\n')));
  const QStringList answers = {res::Message(res::MessageId::PublishRemoveYes),
                               res::Message(res::MessageId::PublishRemoveNo)};
  return platform::CurrentPrompts().AskChoice(&m_owner, question, answers) == 0;
}

void PublishCommand::OnProgressed(const PublishProgress& progress) {
  const PublishedFile* file = nullptr;
  if (!progress.currentFile.isEmpty() && progress.filesDone < int(m_plan.toSend.size()))
    file = &m_plan.toSend[size_t(progress.filesDone)];
  if (file) m_pane.AddNote(res::Message(res::MessageId::PublishFileLine).arg(file->path, Bytes(file->size)));
  m_filesSent = progress.filesDone;
  // The next file's news follow at once, and the end's after the last.
  if (m_stopRequested || progress.currentFile.isEmpty()) return;
  m_status(res::Message(res::MessageId::PublishProgress)
               .arg(progress.filesDone)
               .arg(progress.filesTotal)
               .arg(Size(progress.bytesDone), Size(progress.bytesTotal), progress.currentFile));
}

void PublishCommand::OnPublished(const PublishFailure& failure) {
  if (failure.kind == PublishErrorKind::Stopped) return End(StoppedText(), Ending::Declined);
  if (!failure.ok()) return End(FailureText(failure), Ending::Failed);
  const size_t removed = m_removeAgreed ? m_plan.toRemove.size() : 0;
  for (size_t i = 0; i < removed; ++i)
    m_pane.AddNote(res::Message(res::MessageId::PublishRemoveLine).arg(m_plan.toRemove[i]));
  End(DoneText(m_plan.toSend.size(), removed), Ending::Done);
}

// A kept password that the server refused is not offered again; one typed
// for this run was never kept.
QString PublishCommand::FailureText(const PublishFailure& failure) {
  const QString text = PublishFailureText(failure, m_destination);
  if (failure.kind != PublishErrorKind::WrongPassword || !m_destination.NeedsPassword() || m_passwordTyped) return text;
  m_passwords.Forget(m_destination);
  return res::Message(res::MessageId::PublishPasswordForgotten).arg(text);
}

QString PublishCommand::StoppedText() const {
  return res::Message(res::MessageId::PublishStoppedAfter).arg(m_filesSent);
}

// A failure opens the build output pane, as a failed build does.
void PublishCommand::End(const QString& outcome, Ending ending) {
  const QString seconds = QString::number(m_clock.elapsed() / 1000.0, 'f', 1);
  m_pane.AddNote(res::Message(res::MessageId::PublishRunEnded).arg(outcome, seconds));
  if (ending == Ending::Failed) m_showPane();
  switch (ending) {
    case Ending::Done:
      m_status(res::Message(res::MessageId::PublishSucceeded).arg(outcome));
      break;
    case Ending::Declined:
      m_status(outcome);
      break;
    case Ending::Failed:
      m_status(res::Message(res::MessageId::PublishFailed).arg(outcome));
      break;
  }
  m_running = false;
  emit RunningChanged();
}

void PublishCommand::Stop() {
  if (!m_running) return;
  m_stopRequested = true;
  if (m_worker) m_worker->RequestStop();
  m_status(res::Message(res::MessageId::PublishStopping));
}

}  // namespace zemta
