#include "wording/wording.h"

#include "platform/io/native_path.h"
#include "platform/text/cp932_codec.h"
#include "res/messages.h"

#include <QDir>
#include <QFileInfo>

namespace zemta {

QString FileErrorReason(platform::FileErrorKind kind) {
  using platform::FileErrorKind;
  switch (kind) {
    case FileErrorKind::None: return QString();
    case FileErrorKind::NotFound: return res::Message(res::MessageId::FileNotFound);
    case FileErrorKind::FolderNotFound: return res::Message(res::MessageId::FolderNotFound);
    case FileErrorKind::IsFolder: return res::Message(res::MessageId::FileIsFolder);
    case FileErrorKind::NotRegularFile: return res::Message(res::MessageId::NotRegularFile);
    case FileErrorKind::AccessDenied: return res::Message(res::MessageId::AccessDenied);
    case FileErrorKind::DiskFull: return res::Message(res::MessageId::DiskFull);
    case FileErrorKind::TooLarge: return res::Message(res::MessageId::FileTooLarge);
    case FileErrorKind::NameNotWritable: return res::Message(res::MessageId::NameNotWritable);
    case FileErrorKind::NameTooLong: return res::Message(res::MessageId::NameTooLong);
    case FileErrorKind::ReadFailed: return res::Message(res::MessageId::ReadFailed);
    case FileErrorKind::WriteFailed: return res::Message(res::MessageId::WriteFailed);
    case FileErrorKind::ReplaceFailed: return res::Message(res::MessageId::ReplaceFailed);
    case FileErrorKind::RemoveFailed: return res::Message(res::MessageId::RemoveFailed);
  }
  return QString();
}

QString StartFailureReason(const platform::ProcessEvent& event) {
  using platform::StartFailure;
  switch (event.failure) {
    case StartFailure::None: return QString();
    case StartFailure::NoProgram: return res::Message(res::MessageId::ProgramNotSet);
    case StartFailure::ProgramNotFound: return res::Message(res::MessageId::ProgramNotFound);
    case StartFailure::NotExecutable: return res::Message(res::MessageId::ProgramNotExecutable);
    case StartFailure::OutputNotWritable: {
      const QString folder = QDir::toNativeSeparators(QFileInfo(platform::ToNativePath(event.outputFile)).absolutePath());
      return res::Message(res::MessageId::OutputNotWritable).arg(folder);
    }
    case StartFailure::Other: return res::Message(res::MessageId::ProgramNotStarted);
  }
  return QString();
}

QString BuildObstacleText(const zemta::BuildObstacle& obstacle) {
  const QString path = platform::ToQt(obstacle.path);
  switch (obstacle.kind) {
    case zemta::BuildObstacle::None: return QString();
    case zemta::BuildObstacle::NoRuby: return res::Message(res::MessageId::NoRubyPath);
    case zemta::BuildObstacle::RubyNotFound: return res::Message(res::MessageId::RubyNotFound).arg(path);
    case zemta::BuildObstacle::RubyIsFolder: return res::Message(res::MessageId::RubyIsFolder).arg(path);
    case zemta::BuildObstacle::RubyNotExecutable: return res::Message(res::MessageId::RubyNotExecutable).arg(path);
    case zemta::BuildObstacle::ScriptNotFound: return res::Message(res::MessageId::ScriptNotFound).arg(path);
    case zemta::BuildObstacle::ScriptIsFolder: return res::Message(res::MessageId::ScriptIsFolder).arg(path);
    case zemta::BuildObstacle::ConfNotFound: return res::Message(res::MessageId::ConfNotFound).arg(path);
  }
  return QString();
}

QString CharacterName(char32_t character) {
  const QString code = QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, u'0');
  return res::Message(res::MessageId::CharacterName).arg(QString::fromUcs4(&character, 1), code);
}

}  // namespace zemta
