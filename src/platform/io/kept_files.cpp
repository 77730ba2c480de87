/*
 * Hands out time-stamped names in a cache folder and prunes old files as it does so. NewPath makes
 * the folder, has KeepNewest delete the surplus, then looks for a name that sorts after the newest
 * one left. Creating the file is up to the caller.
 */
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
  const QStringList names = QDir().mkpath(folder) ? KeepNewest(m_keep - 1) : QStringList();
  const QString newest = names.isEmpty() ? QString() : names.last();
  // Fixed-width fields from year down to millisecond make string order the same as time order.
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  // Within one millisecond, "_001" and on sort after the name without one,
  // also when that name itself was removed as the oldest.
  QString name = stamp + ToNativePath(m_suffix);
  for (int tie = 1; name <= newest && tie < 1000; ++tie)
    name = stamp + QStringLiteral("_%1").arg(tie, 3, 10, QLatin1Char('0')) + ToNativePath(m_suffix);
  return FromNativePath(folder + QLatin1Char('/') + name);
}

QStringList KeptFiles::Names() const {
  return QDir(ToNativePath(Folder())).entryList({QLatin1Char('*') + ToNativePath(m_suffix)}, QDir::Files, QDir::Name);
}

QStringList KeptFiles::KeepNewest(int leave) const {
  QDir folder(ToNativePath(Folder()));
  const QStringList names = Names();
  QStringList left;
  // Names run oldest first: with 5 files and leave 2, indexes 0 to 2 are removed and 3 and 4 stay.
  // A file that cannot be removed still counts as left.
  for (qsizetype i = 0; i < names.size(); ++i)
    if (i + leave >= names.size() || !folder.remove(names[i])) left.append(names[i]);
  return left;
}

}  // namespace platform
