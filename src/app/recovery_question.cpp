#include "app/recovery_question.h"

#include "app/recovery_store.h"
#include "platform/io/file_io.h"
#include "platform/io/file_stamp.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "res/messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

using res::Message;
using res::MessageId;

// The entry's file holds other bytes than those the text was based on.
bool EntryChanged(const RecoveryCopy& copy) {
  const std::string now = platform::FileStamp::Take(copy.entryPath).Hash();
  return !now.empty() && now != copy.loadedHash;
}

QString Note(const RecoveryCopy& copy) {
  if (copy.entryPath.empty()) return Message(MessageId::RecoveryUnnamedNote);
  if (!CRecoveryQuestion::HasFolder(copy)) return Message(MessageId::RecoveryFolderGone);
  if (!platform::FileExists(copy.entryPath) && !copy.loadedHash.empty()) return Message(MessageId::RecoveryEntryGone);
  if (EntryChanged(copy)) return Message(MessageId::RecoveryEntryChanged);
  return QString();
}

}  // namespace

CRecoveryQuestion::Answer CRecoveryQuestion::Ask(const RecoveryCopy& copy, QWidget* owner) {
  const QStringList answers = {Message(MessageId::RecoveryRestore), Message(MessageId::RecoveryDiscard),
                               Message(MessageId::RecoveryLater)};
  switch (platform::CurrentPrompts().AskChoice(owner, Text(copy), answers)) {
    case 0: return Answer::Restore;
    case 1: return Answer::Discard;
    default: return Answer::Later;
  }
}

QString CRecoveryQuestion::Text(const RecoveryCopy& copy) {
  const QString name =
      copy.entryPath.empty() ? Message(MessageId::RecoveryUnnamed) : platform::ToNativePath(copy.entryPath);
  const QString time = copy.madeAt.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  return Message(MessageId::RecoveryQuestion).arg(name, time) + Note(copy);
}

bool CRecoveryQuestion::HasFolder(const RecoveryCopy& copy) {
  return !copy.entryPath.empty() && QFileInfo(platform::ToNativePath(copy.entryPath)).dir().exists();
}
