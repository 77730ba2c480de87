#include "publish/folder_transport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace zemta {

namespace {

PublishFailure Failed(PublishErrorKind kind, const QString& path, const QString& detail) {
  return PublishFailure{kind, path, detail, {}, {}, {}};
}

}  // namespace

FolderTransport::FolderTransport(const QString& folder) : m_folder(QDir(folder).absolutePath()) {}

PublishFailure FolderTransport::List(QStringList& names) {
  const QDir dir(m_folder);
  if (!dir.exists()) return Failed(PublishErrorKind::NoSuchFolder, m_folder, {});
  if (!QFileInfo(m_folder).isReadable()) return Failed(PublishErrorKind::AccessDenied, m_folder, {});
  names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  return {};
}

PublishFailure FolderTransport::Fetch(const QString& path, qint64 limit, QByteArray& bytes, bool& found) {
  QFile file(m_folder + "/" + path);
  found = file.exists();
  if (!found) return {};
  if (!file.open(QIODevice::ReadOnly))
    return Failed(PublishErrorKind::AccessDenied, file.fileName(), file.errorString());
  bytes = file.read(limit + 1);
  return {};
}

PublishFailure FolderTransport::Send(const QString& localFile, const QString& path) {
  const QString target = m_folder + "/" + path;
  const QString temporary = m_folder + "/" + TemporaryNameFor(path);
  if (!QDir().mkpath(QFileInfo(target).absolutePath()))
    return Failed(PublishErrorKind::AccessDenied, QFileInfo(target).absolutePath(), {});
  QFile::remove(temporary);
  if (!QFile::copy(localFile, temporary)) return Failed(PublishErrorKind::AccessDenied, temporary, {});
  // Replaces the old file in one step, where QFile::rename would refuse.
  std::error_code error;
  std::filesystem::rename(temporary.toStdU16String(), target.toStdU16String(), error);
  if (error) {
    QFile::remove(temporary);
    return Failed(PublishErrorKind::AccessDenied, target, QString::fromStdString(error.message()));
  }
  return {};
}

PublishFailure FolderTransport::Remove(const QString& path) {
  QFile file(m_folder + "/" + path);
  if (!file.exists() || file.remove()) return {};
  return Failed(PublishErrorKind::AccessDenied, file.fileName(), file.errorString());
}

}  // namespace zemta
