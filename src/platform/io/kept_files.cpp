#include "platform/io/kept_files.h"

#include "platform/io/native_path.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {

KeptFiles::KeptFiles(const CString& folderName, const CString& suffix, int keep)
    : m_folderName(folderName), m_suffix(suffix), m_keep(keep) {}

CString KeptFiles::Folder() const {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (cache.isEmpty()) return CString();
  return FromNativePath(cache + QLatin1Char('/') + ToNativePath(m_folderName));
}

CString KeptFiles::NewPath() const {
  const QString folder = ToNativePath(Folder());
  if (QDir().mkpath(folder)) RemoveOldest(m_keep - 1);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  // Two files in one millisecond: the second one's "_1" sorts after the first.
  QString path = folder + QLatin1Char('/') + stamp + ToNativePath(m_suffix);
  for (int tie = 1; QFile::exists(path); ++tie)
    path = folder + QLatin1Char('/') + stamp + QStringLiteral("_%1").arg(tie) + ToNativePath(m_suffix);
  return FromNativePath(path);
}

void KeptFiles::RemoveOldest(int leave) const {
  QDir folder(ToNativePath(Folder()));
  const QStringList names = folder.entryList({QLatin1Char('*') + ToNativePath(m_suffix)}, QDir::Files, QDir::Name);
  for (qsizetype i = 0; i + leave < names.size(); ++i) folder.remove(names[i]);
}

}  // namespace platform
