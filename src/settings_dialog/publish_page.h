#pragma once

#include "platform/ui/template_dialog.h"
#include "publish/publish_destination.h"
#include "publish/publish_failure.h"

#include <QStringList>

#include <memory>

namespace zemta {

class PasswordSource;
class PublishWorker;

// The page "公開先": where 公開 sends the generated pages. The window that
// shows the dialog keeps the destination in Zemta's per-user settings; a
// password typed here goes to the password source, never to a file. "接続を確かめる" checks the destination on the
// worker's thread, so the dialog answers meanwhile.
class PublishPage : public platform::ui::TemplateDialog {
 public:
  PublishPage();
  ~PublishPage() override;

  // Needed before the page is shown; it outlives the page.
  void SetPasswords(PasswordSource& passwords) { m_passwords = &passwords; }
  // The port can be read: a refusal says so and shows the field.
  bool CheckPort();
  // The destination the page shows at its next opening, and the one it stored.
  void SetDestination(const PublishDestination& destination) { m_destination = destination; }
  const PublishDestination& Destination() const { return m_destination; }
  // Takes the fields' destination, and keeps the password typed.
  void StoreSettings();

 protected:
  bool OnInitDialog() override;

 private:
  // The fields are read as they stand, in Unicode: a destination's names
  // need not be code page 932.
  QString TextOf(int id) const;
  void SetTextOf(int id, const QString& text);
  PublishDestination::Kind CheckedKind() const;
  PublishDestination DestinationOfFields() const;
  void ShowDestination(const PublishDestination& destination);
  // The fields the kind uses, the port its protocol's own when it was the last kind's.
  void FollowKind();
  void ShowNotice();
  void AskWhereThePasswordIsKept();
  void OnBrowseFolder();
  void OnBrowseFile(int edit, const QString& filter);
  void OnCheck();
  void StartCheck(const PublishDestination& destination, const QString& password);
  void OnChecked(const PublishFailure& failure, const QStringList& names);
  void ShowCheckResult(const QString& text);

  PasswordSource* m_passwords = nullptr;
  PublishDestination m_destination;
  PublishDestination::Kind m_shownKind = PublishDestination::Kind::Sftp;
  // The destination being checked, and its worker; kept while a check runs
  // after the dialog closed, so that nothing waits for it.
  PublishDestination m_checked;
  QString m_checkPassword;
  std::unique_ptr<PublishWorker> m_checkWorker;
};

}  // namespace zemta
