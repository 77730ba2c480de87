#pragma once

#include "publish/publish_destination.h"
#include "publish/publish_failure.h"
#include "publish/publish_plan.h"
#include "publish/publish_progress.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace zemta {

class Publisher;

// Runs a check, a plan or a publish on a thread of its own, so that the
// window never waits for the network; the news arrive as signals in the
// thread the worker lives in. One job at a time: a start while one runs is
// refused. The password is given at construction, found by the caller.
class PublishWorker : public QObject {
  Q_OBJECT

 public:
  PublishWorker(const PublishDestination& destination, const QString& outputFolder, const QString& dataFolder,
                const QString& password, QObject* parent = nullptr);
  ~PublishWorker() override;

  bool Busy() const { return m_busy; }
  bool StartCheck();
  bool StartPlan();
  bool StartPublish(const PublishPlan& plan, bool removeAgreed);
  // The publish ends after the file being sent.
  void RequestStop() { m_stop = true; }
  // Trusts the key that a HostKeyUnknown failure showed (the user said yes).
  bool TrustHostKey(const PublishFailure& unknown);

 signals:
  void Checked(const zemta::PublishFailure& failure, const QStringList& names);
  void Planned(const zemta::PublishFailure& failure, const zemta::PublishPlan& plan);
  void Progressed(const zemta::PublishProgress& progress);
  void Published(const zemta::PublishFailure& failure);

 private:
  template <typename Job>
  bool Start(Job job);

  std::unique_ptr<Publisher> m_publisher;
  std::atomic<bool> m_busy = false;
  std::atomic<bool> m_stop = false;
  std::thread m_thread;
};

}  // namespace zemta

Q_DECLARE_METATYPE(zemta::PublishFailure)
Q_DECLARE_METATYPE(zemta::PublishPlan)
Q_DECLARE_METATYPE(zemta::PublishProgress)
