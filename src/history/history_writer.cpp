#include "history/history_writer.h"

#include "history/entry_history.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"

#include <QMetaObject>

#include <string>

namespace zemta {

HistoryWriter::HistoryWriter() { m_pool.setMaxThreadCount(1); }

HistoryWriter::~HistoryWriter() { m_pool.waitForDone(); }

void HistoryWriter::Keep(const QString& entryPath, const QString& manuscriptFolder) {
  m_pool.start([this, entryPath, manuscriptFolder] {
    // Read as every file of Zemta's is: regular files only (a pipe would block
    // the delete that waits here), within the size an entry may have.
    std::string bytes;
    if (!platform::ReadWholeFile(platform::FromNativePath(entryPath), bytes).ok()) return;
    const QString error =
        EntryHistory(entryPath, manuscriptFolder).Keep(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!error.isEmpty())
      QMetaObject::invokeMethod(
          this, [this, error] { emit Failed(error); }, Qt::QueuedConnection);
  });
}

void HistoryWriter::Wait() { m_pool.waitForDone(); }

}  // namespace zemta
