#include "app/recovery_store.h"

#include "platform/io/native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace zemta {

namespace {

constexpr char kSuffix[] = ".zemta-recovery";
// A file set aside is no longer listed: it does not end in kSuffix.
constexpr char kSetAsideSuffix[] = ".damaged";
constexpr char kFirstLine[] = "Zemta recovery copy 1";
// Longer than any program takes between making its lock file and naming itself in it.
constexpr int kLockNamingSeconds = 10;
// The largest entry the editor opens, in UTF-8 and with room for the header.
constexpr qint64 kLargestCopy = 64 << 20;

QByteArray Field(const char* name, const QByteArray& value) { return QByteArray(name) + '=' + value + '\n'; }

// The line from pos on, without its line break, pos moved past it; nothing
// when the file ends before the break, as a copy cut short does.
std::optional<QByteArray> NextLine(const QByteArray& bytes, qsizetype& pos) {
  const qsizetype end = bytes.indexOf('\n', pos);
  if (end < 0) return std::nullopt;
  QByteArray line = bytes.mid(pos, end - pos);
  pos = end + 1;
  return line;
}

// The value of the line "name=value"; nothing when the line is another or missing.
std::optional<QByteArray> ValueOf(const std::optional<QByteArray>& line, const char* name) {
  const QByteArray prefix = QByteArray(name) + '=';
  if (!line || !line->startsWith(prefix)) return std::nullopt;
  return line->mid(prefix.size());
}

std::optional<RecoveryCopy> Parse(const QByteArray& bytes) {
  qsizetype pos = 0;
  if (NextLine(bytes, pos) != QByteArray(kFirstLine)) return std::nullopt;
  const auto entry = ValueOf(NextLine(bytes, pos), "entry");
  const auto loaded = ValueOf(NextLine(bytes, pos), "loaded");
  const auto made = ValueOf(NextLine(bytes, pos), "made");
  bool madeIsNumber = false;
  const qint64 madeAt = made ? made->toLongLong(&madeIsNumber) : 0;
  // The header ends in an empty line.
  if (!entry || !loaded || !madeIsNumber || NextLine(bytes, pos) != QByteArray()) return std::nullopt;
  return RecoveryCopy{QByteArray::fromPercentEncoding(*entry).toStdString(), loaded->toStdString(),
                      QDateTime::fromMSecsSinceEpoch(madeAt), QString::fromUtf8(bytes.mid(pos))};
}

QString LockName(const QString& file) { return file + QStringLiteral(".lock"); }

// A lock file names its program as soon as it is made; one that names none a
// while later was cut short by a crash of the system, and QLockFile would
// take it for a running program's for ever.
bool NamesNoProgram(QLockFile& lock, const QString& name) {
  qint64 pid = 0;
  QString host;
  QString program;
  return !lock.getLockInfo(&pid, &host, &program) &&
         QFileInfo(name).lastModified().secsTo(QDateTime::currentDateTime()) > kLockNamingSeconds;
}

// QLockFile names no more than a refusal; a full disk is one of its other failures.
platform::FileErrorKind LockFailure(QLockFile::LockError error) {
  switch (error) {
    case QLockFile::LockFailedError: return platform::FileErrorKind::None;
    case QLockFile::PermissionError: return platform::FileErrorKind::AccessDenied;
    default: return platform::FileErrorKind::WriteFailed;
  }
}

}  // namespace

QString RecoveryStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

QString RecoveryStore::NewCopyFile() const {
  return m_folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(kSuffix);
}

platform::FileResult RecoveryStore::Write(const QString& file, const RecoveryCopy& copy) const {
  QDir().mkpath(m_folder);
  const QByteArray bytes = QByteArray(kFirstLine) + '\n' +
                           Field("entry", QByteArray::fromStdString(copy.entryPath).toPercentEncoding()) +
                           Field("loaded", QByteArray::fromStdString(copy.loadedHash)) +
                           Field("made", QByteArray::number(copy.madeAt.toMSecsSinceEpoch())) + '\n' +
                           copy.text.toUtf8();
  return platform::WriteFileAtomic(platform::FromNativePath(file), std::string_view(bytes.constData(), bytes.size()));
}

std::vector<QString> RecoveryStore::List() const {
  const QDir folder(m_folder);
  std::vector<QString> files;
  for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files,
                                                   QDir::Time | QDir::Reversed))
    files.push_back(info.filePath());
  return files;
}

std::optional<RecoveryCopy> RecoveryStore::Read(const QString& file) const {
  QFile in(file);
  if (!QFileInfo(file).isFile() || in.size() > kLargestCopy || !in.open(QIODevice::ReadOnly)) return std::nullopt;
  return Parse(in.readAll());
}

void RecoveryStore::Remove(const QString& file) const { QFile::remove(file); }

QString RecoveryStore::SetAside(const QString& file) const {
  const QString aside = file + QLatin1String(kSetAsideSuffix);
  if (QFile::rename(file, aside)) return aside;
  return QFileInfo::exists(file) ? file : QString();
}

void RecoveryStore::RemoveCopiesOf(const CString& entryPath) const {
  for (const QString& file : List()) {
    const std::unique_ptr<QLockFile> lock = Lock(file);
    if (!lock) continue;
    const std::optional<RecoveryCopy> copy = Read(file);
    if (copy && copy->entryPath == entryPath) Remove(file);
  }
}

std::unique_ptr<QLockFile> RecoveryStore::Lock(const QString& file, platform::FileErrorKind* error) const {
  if (error) *error = platform::FileErrorKind::None;
  if (!QDir().mkpath(m_folder)) {
    if (error) *error = platform::FileErrorKind::FolderNotFound;
    return nullptr;
  }
  auto lock = std::make_unique<QLockFile>(LockName(file));
  // A lock is stale only when its program has ended, however old it is.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) return lock;
  // The removal leaves alone a lock file that a running program holds open.
  if (lock->error() == QLockFile::LockFailedError && NamesNoProgram(*lock, LockName(file)) &&
      lock->removeStaleLockFile() && lock->tryLock(0))
    return lock;
  if (error) *error = LockFailure(lock->error());
  return nullptr;
}

const QString& RecoveryStore::Folder() const { return m_folder; }

}  // namespace zemta
