#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace platform {

// Watches folders (native paths) for names added, removed or renamed in them
// and for the folders themselves going. A new set of folders costs only its
// difference to the last one: tens of thousands of folders are watched in
// linear time. A folder that was replaced by another of the same name is
// watched anew.
class FolderWatch : public QObject {
  Q_OBJECT

 public:
  FolderWatch();
  ~FolderWatch() override;

  // Watches exactly these folders from now on.
  void Watch(const std::set<QString>& folders);
  // The folders of the last Watch that the system would not watch (its
  // watches used up, or a folder gone meanwhile); empty when all are watched.
  const std::set<QString>& Unwatched() const;
  // The system refused a watch for want of them: another program holds them.
  bool WatchesUsedUp() const;

  // Every watch refused from now on as if the system's were used up (true), or
  // asked for again (false): the watch's failure, which a test cannot arrange
  // otherwise without starving the whole machine. Holds for file watches too.
  static void RefuseAllForTesting(bool refuse);
  static bool RefusesAllForTesting();

 signals:
  void Changed();

 private:
  class Engine;
  std::unique_ptr<Engine> m_engine;
};

}  // namespace platform
