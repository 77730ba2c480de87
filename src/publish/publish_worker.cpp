/*
 * Each job runs as a lambda on m_thread, calls the blocking publisher there and emits its result.
 * m_busy admits one job at a time, and m_stop reaches a running publish. The destructor joins the
 * thread, so the publisher outlives the job; a check or a plan does not look at m_stop and is
 * waited out.
 */
#include "publish/publish_worker.h"

#include "publish/publisher.h"

namespace zemta {

PublishWorker::PublishWorker(const PublishDestination& destination, const QString& outputFolder,
                             const QString& dataFolder, const QString& password, QObject* parent)
    : QObject(parent), m_publisher(std::make_unique<Publisher>(destination, outputFolder, dataFolder, password)) {
  qRegisterMetaType<PublishFailure>();
  qRegisterMetaType<PublishPlan>();
  qRegisterMetaType<PublishProgress>();
}

PublishWorker::~PublishWorker() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
}

template <typename Job>
bool PublishWorker::Start(Job job) {
  if (m_busy.exchange(true)) return false;
  // A finished job still leaves its thread joinable, and assigning over a joinable std::thread
  // would terminate the program.
  if (m_thread.joinable()) m_thread.join();
  m_stop = false;
  m_thread = std::thread(job);
  return true;
}

bool PublishWorker::StartCheck() {
  return Start([this] {
    QStringList names;
    const PublishFailure failure = m_publisher->Check(names);
    // Cleared before the signal, so that a receiver can start the next job at once.
    m_busy = false;
    emit Checked(failure, names);
  });
}

bool PublishWorker::StartPlan() {
  return Start([this] {
    PublishPlan plan;
    const PublishFailure failure = m_publisher->MakePlan(plan);
    m_busy = false;
    emit Planned(failure, plan);
  });
}

bool PublishWorker::StartPublish(const PublishPlan& plan, bool removeAgreed) {
  return Start([this, plan, removeAgreed] {
    const PublishFailure failure = m_publisher->Execute(
        plan, removeAgreed, [this](const PublishProgress& progress) { emit Progressed(progress); }, m_stop);
    m_busy = false;
    emit Published(failure);
  });
}

bool PublishWorker::TrustHostKey(const PublishFailure& unknown) {
  return !m_busy && m_publisher->TrustHostKey(unknown);
}

}  // namespace zemta
