#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

namespace zemta {

// Keeps versions of entry files in their history off the caller's thread, in
// the order asked, so that a save never waits for the history nor fails with it.
class HistoryWriter : public QObject {
  Q_OBJECT

 public:
  HistoryWriter();
  ~HistoryWriter() override;

  // Keeps the bytes the file holds when its turn comes; a file that is gone
  // keeps nothing.
  void Keep(const QString& entryPath, const QString& manuscriptFolder);
  // Until every version asked for so far is kept or failed: before reading the history.
  void Wait();

 signals:
  // A version was not kept, and why; on the thread the writer belongs to.
  void Failed(const QString& reason);

 private:
  // One thread: versions go in in the order of the saves.
  QThreadPool m_pool;
};

}  // namespace zemta
