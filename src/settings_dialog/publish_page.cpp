#include "settings_dialog/publish_page.h"

#include "platform/prompt/prompts.h"
#include "platform/ui/data_exchange.h"
#include "publish/password_source.h"
#include "publish/publish_worker.h"
#include "publish/publisher.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"
#include "wording/publish_wording.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace zemta {

namespace {

using Kind = PublishDestination::Kind;

// The radio buttons in the page's order, with the kind each stands for.
constexpr std::pair<int, Kind> kKindRadios[] = {
    {res::kPublishSftpRadio, Kind::Sftp},
    {res::kPublishFtpsRadio, Kind::FtpOverTls},
    {res::kPublishFolderRadio, Kind::LocalFolder},
    {res::kPublishPlainFtpRadio, Kind::PlainFtp},
};

int DefaultPort(Kind kind) {
  PublishDestination destination;
  destination.kind = kind;
  return destination.EffectivePort();
}

QString PortText(Kind kind, int port) { return kind == Kind::LocalFolder ? QString() : QString::number(port); }

}  // namespace

PublishPage::PublishPage() : TemplateDialog(res::FindDialogTemplate(res::kPublishPage)) {
  for (const auto& [radio, kind] : kKindRadios) MapClicked(radio, [this] { FollowKind(); });
  MapClicked(res::kBrowsePublishFolderButton, [this] { OnBrowseFolder(); });
  MapClicked(res::kBrowsePublishKeyFileButton,
             [this] { OnBrowseFile(res::kPublishKeyFileEdit, res::Message(res::MessageId::PublishKeyFileFilter)); });
  MapClicked(res::kBrowsePublishCaFileButton,
             [this] { OnBrowseFile(res::kPublishCaFileEdit, res::Message(res::MessageId::PublishCaFileFilter)); });
  MapClicked(res::kPublishCheckButton, [this] { OnCheck(); });
}

// A check still running ends here; its answer goes nowhere.
PublishPage::~PublishPage() = default;

bool PublishPage::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  for (const int note : {res::kPublishNotice, res::kPublishCheckResult})
    if (auto* label = ControlAs<QLabel>(note)) label->setWordWrap(true);
  ShowDestination(m_destination);
  AskWhereThePasswordIsKept();
  if (m_checkWorker && m_checkWorker->Busy()) {
    ShowCheckResult(res::Message(res::MessageId::PublishChecking));
    ControlAs<QPushButton>(res::kPublishCheckButton)->setEnabled(false);
  }
  return true;
}

// Whether a secret store runs is known once it answered: the notice follows.
void PublishPage::AskWhereThePasswordIsKept() {
  if (!m_passwords || !m_destination.NeedsPassword()) return;
  QPointer<PublishPage> self(this);
  m_passwords->Find(m_destination, [self](const std::optional<QString>&) {
    if (self) self->ShowNotice();
  });
}

QString PublishPage::TextOf(int id) const {
  const auto* edit = ControlAs<QLineEdit>(id);
  return edit ? edit->text().trimmed() : QString();
}

void PublishPage::SetTextOf(int id, const QString& text) {
  if (auto* edit = ControlAs<QLineEdit>(id)) edit->setText(text);
}

void PublishPage::ShowDestination(const PublishDestination& destination) {
  for (const auto& [radio, kind] : kKindRadios)
    if (auto* button = ControlAs<QRadioButton>(radio)) button->setChecked(kind == destination.kind);
  SetTextOf(res::kPublishHostEdit, destination.host);
  SetTextOf(res::kPublishPortEdit, PortText(destination.kind, destination.EffectivePort()));
  SetTextOf(res::kPublishUserEdit, destination.user);
  SetTextOf(res::kPublishFolderEdit, destination.remoteFolder);
  SetTextOf(res::kPublishKeyFileEdit, destination.keyFile);
  SetTextOf(res::kPublishCaFileEdit, destination.caFile);
  m_shownKind = destination.kind;
  FollowKind();
}

Kind PublishPage::CheckedKind() const {
  for (const auto& [radio, kind] : kKindRadios)
    if (const auto* button = ControlAs<QRadioButton>(radio); button && button->isChecked()) return kind;
  return Kind::Sftp;
}

// The protocol's own port is left out, so that it follows a change of kind.
PublishDestination PublishPage::DestinationOfFields() const {
  PublishDestination destination;
  destination.kind = CheckedKind();
  destination.host = TextOf(res::kPublishHostEdit);
  int port = 0;
  if (platform::ui::ParseWholeNumber(TextOf(res::kPublishPortEdit), port) && port != DefaultPort(destination.kind))
    destination.port = port;
  destination.user = TextOf(res::kPublishUserEdit);
  destination.remoteFolder = TextOf(res::kPublishFolderEdit);
  destination.keyFile = TextOf(res::kPublishKeyFileEdit);
  destination.caFile = TextOf(res::kPublishCaFileEdit);
  return destination;
}

bool PublishPage::CheckPort() {
  auto* field = ControlAs<QLineEdit>(res::kPublishPortEdit);
  if (!field || !field->isEnabled() || field->text().trimmed().isEmpty()) return true;
  int port = 0;
  if (platform::ui::ParseWholeNumber(field->text(), port) && port > 0 && port <= 65535) return true;
  emit RevealRequested(this);
  platform::CurrentPrompts().ShowIntegerRequired(field);
  field->setFocus();
  field->selectAll();
  return false;
}

void PublishPage::StoreSettings() {
  if (!ControlAs<QLineEdit>(res::kPublishHostEdit)) return;
  m_destination = DestinationOfFields();
  const QString password = ControlAs<QLineEdit>(res::kPublishPasswordEdit)->text();
  if (m_passwords && !password.isEmpty() && m_destination.NeedsPassword()) m_passwords->Keep(m_destination, password);
}

void PublishPage::FollowKind() {
  const Kind kind = CheckedKind();
  const QString shownPortText = PortText(m_shownKind, DefaultPort(m_shownKind));
  if (kind != m_shownKind &&
      (TextOf(res::kPublishPortEdit) == shownPortText || TextOf(res::kPublishPortEdit).isEmpty()))
    SetTextOf(res::kPublishPortEdit, PortText(kind, DefaultPort(kind)));
  m_shownKind = kind;
  const bool remote = kind != Kind::LocalFolder;
  const std::pair<int, bool> uses[] = {
      {res::kPublishHostEdit, remote},
      {res::kPublishPortEdit, remote},
      {res::kPublishUserEdit, remote},
      {res::kPublishPasswordEdit, remote},
      {res::kPublishKeyFileEdit, kind == Kind::Sftp},
      {res::kBrowsePublishKeyFileButton, kind == Kind::Sftp},
      {res::kPublishCaFileEdit, kind == Kind::FtpOverTls},
      {res::kBrowsePublishCaFileButton, kind == Kind::FtpOverTls},
      {res::kBrowsePublishFolderButton, !remote},
  };
  for (const auto& [id, used] : uses)
    if (QWidget* control = Control(id)) control->setEnabled(used);
  ShowNotice();
}

// What happens to the password: the plain FTP's warning first.
void PublishPage::ShowNotice() {
  auto* notice = ControlAs<QLabel>(res::kPublishNotice);
  if (!notice) return;
  const Kind kind = CheckedKind();
  if (kind == Kind::PlainFtp)
    notice->setText(res::Message(res::MessageId::PublishPlainFtpNotice));
  else if (kind == Kind::LocalFolder)
    notice->clear();
  else
    notice->setText(res::Message(m_passwords && !m_passwords->Lasting() ? res::MessageId::PublishPasswordKeptInMemory
                                                                        : res::MessageId::PublishPasswordKeptInStore));
}

void PublishPage::OnBrowseFolder() {
  QString chosen;
  if (platform::CurrentPrompts().BrowseForFolder(this, res::Message(res::MessageId::PublishFolderTitle),
                                                 TextOf(res::kPublishFolderEdit), chosen))
    SetTextOf(res::kPublishFolderEdit, chosen);
}

void PublishPage::OnBrowseFile(int edit, const QString& filter) {
  platform::FileDialogRequest request;
  request.filter = filter;
  request.startFolder = TextOf(edit);
  request.owner = this;
  QString chosen;
  if (platform::CurrentPrompts().AskFileName(request, chosen)) SetTextOf(edit, chosen);
}

// The password typed, else the one kept, else none: the server then says
// that it wants one.
void PublishPage::OnCheck() {
  if (!CheckPort() || (m_checkWorker && m_checkWorker->Busy())) return;
  const PublishDestination destination = DestinationOfFields();
  const QString typed = ControlAs<QLineEdit>(res::kPublishPasswordEdit)->text();
  ControlAs<QPushButton>(res::kPublishCheckButton)->setEnabled(false);
  ShowCheckResult(res::Message(res::MessageId::PublishChecking));
  if (!m_passwords || !typed.isEmpty() || !destination.NeedsPassword()) return StartCheck(destination, typed);
  QPointer<PublishPage> self(this);
  m_passwords->Find(destination, [self, destination](std::optional<QString> kept) {
    if (self) self->StartCheck(destination, kept.value_or(QString()));
  });
}

void PublishPage::StartCheck(const PublishDestination& destination, const QString& password) {
  m_checked = destination;
  m_checkPassword = password;
  m_checkWorker = std::make_unique<PublishWorker>(destination, QString(), PublishDataFolder(), password);
  connect(m_checkWorker.get(), &PublishWorker::Checked, this, &PublishPage::OnChecked);
  m_checkWorker->StartCheck();
}

// The first connection asks about the server's key, as a publish does; the
// question showed the fingerprint.
void PublishPage::OnChecked(const PublishFailure& failure, const QStringList& names) {
  if (failure.kind == PublishErrorKind::HostKeyUnknown && isVisible()) {
    if (platform::CurrentPrompts().AskChoice(this, PublishHostKeyQuestion(failure, m_checked),
                                             PublishHostKeyAnswers()) == 0 &&
        m_checkWorker->TrustHostKey(failure))
      return StartCheck(m_checked, m_checkPassword);
    ShowCheckResult(res::Message(res::MessageId::PublishCheckKeyNotTrusted));
  } else {
    ShowCheckResult(PublishCheckText(failure, m_checked, names));
  }
  if (auto* button = ControlAs<QPushButton>(res::kPublishCheckButton)) button->setEnabled(true);
  ShowNotice();
}

void PublishPage::ShowCheckResult(const QString& text) {
  if (auto* label = ControlAs<QLabel>(res::kPublishCheckResult)) label->setText(text);
}

}  // namespace zemta
