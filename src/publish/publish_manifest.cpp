#include "publish/publish_manifest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace zemta {

namespace {

// JSON numbers are doubles: sizes up to 2^53 bytes are exact.
constexpr double kLargestExactSize = 9007199254740992.0;

QByteArray EntryLine(const PublishedFile& file) {
  const QJsonObject object{
      {"path", file.path}, {"size", double(file.size)}, {"sha256", QString::fromLatin1(file.sha256)}};
  return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray RemovalLine(const QString& path) {
  return QJsonDocument(QJsonObject{{"removed", path}}).toJson(QJsonDocument::Compact) + '\n';
}

// Append mode on Windows only starts at the end: Qt writes where the file
// stands, so a peek at the last byte would be written over.
bool WriteAtEnd(QFile& file, const QByteArray& bytes) {
  return file.seek(file.size()) && file.write(bytes) == bytes.size();
}

}  // namespace

PublishManifest::PublishManifest(const QString& path) : m_path(path), m_journal(path) { Load(); }

void PublishManifest::Load() {
  QFile file(m_path);
  if (!file.open(QIODevice::ReadOnly)) return;
  m_existed = true;
  while (!file.atEnd()) {
    const QJsonObject object = QJsonDocument::fromJson(file.readLine()).object();
    if (object.contains("removed")) {
      m_entries.erase(object.value("removed").toString());
      continue;
    }
    const QString path = object.value("path").toString();
    // A size no file has (and no qint64 holds) makes the line unreadable.
    const double size = object.value("size").toDouble(-1);
    if (path.isEmpty() || !(size >= 0 && size <= kLargestExactSize)) continue;
    m_entries[path] = PublishedFile{path, qint64(size), object.value("sha256").toString().toLatin1()};
  }
}

bool PublishManifest::Append(const QByteArray& line) {
  if (!m_journal.isOpen()) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!m_journal.open(QIODevice::ReadWrite | QIODevice::Append)) return false;
    // A line torn by a kill ends here, so that the next one stands alone.
    if (m_journal.size() > 0 && m_journal.seek(m_journal.size() - 1) && m_journal.peek(1) != "\n" &&
        !WriteAtEnd(m_journal, "\n"))
      return false;
  }
  m_existed = true;
  return WriteAtEnd(m_journal, line) && m_journal.flush();
}

bool PublishManifest::Record(const PublishedFile& file) {
  m_entries[file.path] = file;
  return Append(EntryLine(file));
}

bool PublishManifest::Forget(const QString& path) {
  m_entries.erase(path);
  return Append(RemovalLine(path));
}

bool PublishManifest::Compact() {
  if (!m_journal.isOpen()) return true;  // nothing appended: the file is as it was written
  m_journal.close();
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  QSaveFile file(m_path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const auto& [path, entry] : m_entries) file.write(EntryLine(entry));
  m_existed = true;
  return file.commit();
}

}  // namespace zemta
