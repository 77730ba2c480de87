#include "history/history_writer.h"

#include "history/entry_history.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"

#include <QMetaObject>

#include <optional>
#include <string>

namespace zemta {

HistoryWriter::HistoryWriter() { m_pool.setMaxThreadCount(1); }

HistoryWriter::~HistoryWriter() { m_pool.waitForDone(); }

void HistoryWriter::Keep(const QString& entryPath, const QString& manuscriptFolder) {
  if (!m_on) return;
  m_pool.start([this, entryPath, manuscriptFolder] {
    if (const std::optional<QByteArray> bytes = FileBytes(entryPath)) KeepNow(entryPath, manuscriptFolder, *bytes);
  });
}

void HistoryWriter::Keep(const QString& entryPath, const QString& manuscriptFolder, const QByteArray& bytes) {
  if (!m_on) return;
  m_pool.start([this, entryPath, manuscriptFolder, bytes] { KeepNow(entryPath, manuscriptFolder, bytes); });
}

std::optional<QByteArray> HistoryWriter::FileBytes(const QString& entryPath) {
  // Read as every file of Zemta's is: regular files only (a pipe would never
  // end), within the size an entry may have.
  std::string bytes;
  if (!platform::ReadWholeFile(platform::FromNativePath(entryPath), bytes).ok()) return std::nullopt;
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void HistoryWriter::SetOn(bool on) { m_on = on; }

void HistoryWriter::KeepNow(const QString& entryPath, const QString& manuscriptFolder, const QByteArray& bytes) {
  const QString error = EntryHistory(entryPath, manuscriptFolder).Keep(bytes);
  if (!error.isEmpty())
    QMetaObject::invokeMethod(
        this, [this, error] { emit Failed(error); }, Qt::QueuedConnection);
}

void HistoryWriter::Wait() { m_pool.waitForDone(); }

}  // namespace zemta
