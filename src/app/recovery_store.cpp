#include "app/recovery_store.h"

#include "platform/io/native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr char kSuffix[] = ".zemta-recovery";
constexpr char kFirstLine[] = "Zemta recovery copy 1";
// The largest entry the editor opens, in UTF-8 and with room for the header.
constexpr qint64 kLargestCopy = 64 << 20;

QByteArray Field(const char* name, const QByteArray& value) { return QByteArray(name) + '=' + value + '\n'; }

// The value of the line "name=value"; nothing when the line is another.
std::optional<QByteArray> ValueOf(const QByteArray& line, const char* name) {
  const QByteArray prefix = QByteArray(name) + '=';
  if (!line.startsWith(prefix)) return std::nullopt;
  return line.mid(prefix.size());
}

QString LockName(const QString& file) { return file + QStringLiteral(".lock"); }

}  // namespace

QString CRecoveryStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

CRecoveryStore::CRecoveryStore(QString folder) : m_folder(std::move(folder)) {}

QString CRecoveryStore::NewCopyFile() const {
  return m_folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(kSuffix);
}

platform::FileResult CRecoveryStore::Write(const QString& file, const RecoveryCopy& copy) const {
  QDir().mkpath(m_folder);
  const QByteArray bytes = QByteArray(kFirstLine) + '\n' +
                           Field("entry", QByteArray::fromStdString(copy.entryPath).toPercentEncoding()) +
                           Field("loaded", QByteArray::fromStdString(copy.loadedHash)) +
                           Field("made", QByteArray::number(copy.madeAt.toMSecsSinceEpoch())) + '\n' +
                           copy.text.toUtf8();
  return platform::WriteFileAtomic(platform::FromNativePath(file), std::string_view(bytes.constData(), bytes.size()));
}

std::vector<QString> CRecoveryStore::List() const {
  const QDir folder(m_folder);
  std::vector<QString> files;
  for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files,
                                                   QDir::Time | QDir::Reversed))
    files.push_back(info.filePath());
  return files;
}

std::optional<RecoveryCopy> CRecoveryStore::Read(const QString& file) const {
  QFile in(file);
  if (!QFileInfo(file).isFile() || in.size() > kLargestCopy || !in.open(QIODevice::ReadOnly)) return std::nullopt;
  if (in.readLine().chopped(1) != kFirstLine) return std::nullopt;
  const auto entry = ValueOf(in.readLine().chopped(1), "entry");
  const auto loaded = ValueOf(in.readLine().chopped(1), "loaded");
  const auto made = ValueOf(in.readLine().chopped(1), "made");
  if (!entry || !loaded || !made || in.readLine() != "\n") return std::nullopt;
  return RecoveryCopy{QByteArray::fromPercentEncoding(*entry).toStdString(), loaded->toStdString(),
                      QDateTime::fromMSecsSinceEpoch(made->toLongLong()), QString::fromUtf8(in.readAll())};
}

void CRecoveryStore::Remove(const QString& file) const { QFile::remove(file); }

void CRecoveryStore::RemoveCopiesOf(const CString& entryPath) const {
  for (const QString& file : List()) {
    const std::unique_ptr<QLockFile> lock = Lock(file);
    if (!lock) continue;
    const std::optional<RecoveryCopy> copy = Read(file);
    if (copy && copy->entryPath == entryPath) Remove(file);
  }
}

std::unique_ptr<QLockFile> CRecoveryStore::Lock(const QString& file) const {
  QDir().mkpath(m_folder);
  auto lock = std::make_unique<QLockFile>(LockName(file));
  // A lock is stale only when its program has ended, however old it is.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}
