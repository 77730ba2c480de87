#include "app/recovery_question.h"

#include "app/recovery_store.h"
#include "platform/io/file_io.h"
#include "platform/io/file_stamp.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "res/messages.h"

#include <QDir>
#include <QFileInfo>

namespace zemta {

namespace {

using res::Message;
using res::MessageId;

// The entry's file holds other bytes than those the text was based on.
bool EntryChanged(const RecoveryCopy& copy) {
  const std::string now = platform::FileStamp::Take(copy.entryPath).Hash();
  return !now.empty() && now != copy.loadedHash;
}

bool HasFolder(const RecoveryCopy& copy) { return QFileInfo(platform::ToNativePath(copy.entryPath)).dir().exists(); }

// Only an entry's own file is looked at: a copy may name any file.
QString Note(const RecoveryCopy& copy, bool intoEntry) {
  if (copy.entryPath.empty()) return Message(MessageId::RecoveryUnnamedNote);
  if (!HasFolder(copy)) return Message(MessageId::RecoveryFolderGone);
  if (!intoEntry) return Message(MessageId::RecoveryNotAnEntry);
  if (!platform::FileExists(copy.entryPath) && !copy.loadedHash.empty()) return Message(MessageId::RecoveryEntryGone);
  if (EntryChanged(copy)) return Message(MessageId::RecoveryEntryChanged);
  return QString();
}

// A copy's path may hold any character: one that would break the question's
// lines, or turn their direction, shows as its code.
QString Shown(const QString& path) {
  QString shown;
  for (const QChar character : path) {
    switch (character.category()) {
      case QChar::Other_Control:
      case QChar::Other_Format:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        shown += Message(MessageId::RecoveryPathCharacter)
                     .arg(QString::number(character.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        break;
      default:
        shown += character;
    }
  }
  return shown;
}

}  // namespace

RecoveryQuestion::Answer RecoveryQuestion::Ask(const RecoveryCopy& copy, bool intoEntry, QWidget* owner) {
  const QStringList answers = {Message(MessageId::RecoveryRestore), Message(MessageId::RecoveryDiscard),
                               Message(MessageId::RecoveryLater)};
  switch (platform::CurrentPrompts().AskChoice(owner, Text(copy, intoEntry), answers)) {
    case 0: return Answer::Restore;
    case 1: return Answer::Discard;
    default: return Answer::Later;
  }
}

QString RecoveryQuestion::Text(const RecoveryCopy& copy, bool intoEntry) {
  const QString name =
      copy.entryPath.empty() ? Message(MessageId::RecoveryUnnamed) : Shown(platform::ToNativePath(copy.entryPath));
  const QString time = copy.madeAt.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  return Message(MessageId::RecoveryQuestion).arg(name, time) + Note(copy, intoEntry);
}

}  // namespace zemta
