#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>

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
  // Keeps the bytes read already: those of a file about to go.
  void Keep(const QString& entryPath, const QString& manuscriptFolder, const QByteArray& bytes);
  // Off, nothing more is kept: what a save costs without its history. On at first.
  void SetOn(bool on);
  // Until every version asked for so far is kept or failed: before reading the history.
  void Wait();
  // The file's bytes as the history keeps them; none when it cannot be read.
  static std::optional<QByteArray> FileBytes(const QString& entryPath);

 signals:
  // A version was not kept, and why; on the thread the writer belongs to.
  void Failed(const QString& reason);

 private:
  // On the writer's thread.
  void KeepNow(const QString& entryPath, const QString& manuscriptFolder, const QByteArray& bytes);

  // One thread: versions go in in the order of the saves.
  QThreadPool m_pool;
  bool m_on = true;
};

}  // namespace zemta
