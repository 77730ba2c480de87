#include "history/history_writer.h"

#include "history/entry_history.h"

#include <QFile>
#include <QMetaObject>

namespace zemta {

namespace {

// Larger than any entry the editor opens.
constexpr qint64 kLargestKept = 64 << 20;

}  // namespace

HistoryWriter::HistoryWriter() { m_pool.setMaxThreadCount(1); }

HistoryWriter::~HistoryWriter() { m_pool.waitForDone(); }

void HistoryWriter::Keep(const QString& entryPath, const QString& manuscriptFolder) {
  m_pool.start([this, entryPath, manuscriptFolder] {
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestKept) return;
    const QByteArray bytes = file.readAll();
    const QString error = EntryHistory(entryPath, manuscriptFolder).Keep(bytes);
    if (!error.isEmpty())
      QMetaObject::invokeMethod(
          this, [this, error] { emit Failed(error); }, Qt::QueuedConnection);
  });
}

void HistoryWriter::Wait() { m_pool.waitForDone(); }

}  // namespace zemta
