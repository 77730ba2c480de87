#include "publish/keychain_password_source.h"

#include <qt6keychain/keychain.h>

namespace zemta {

namespace {

const QString kService = QStringLiteral("zemta");

QString KeyOf(const PublishDestination& destination) { return "publish/" + destination.Id(); }

// The store itself is missing or refuses; an entry that is not there is no
// such failure.
bool StoreMissing(QKeychain::Error error) { return error != QKeychain::NoError && error != QKeychain::EntryNotFound; }

}  // namespace

KeychainPasswordSource::KeychainPasswordSource(QObject* parent) : QObject(parent) {}

void KeychainPasswordSource::Find(const PublishDestination& destination, Answer answer) {
  if (m_storeMissing) return m_memory.Find(destination, answer);
  auto* job = new QKeychain::ReadPasswordJob(kService, this);
  job->setKey(KeyOf(destination));
  connect(job, &QKeychain::Job::finished, this, [this, job, destination, answer] {
    if (job->error() == QKeychain::NoError) return answer(job->textData());
    m_storeMissing = StoreMissing(job->error());
    m_memory.Find(destination, answer);
  });
  job->start();
}

void KeychainPasswordSource::Keep(const PublishDestination& destination, const QString& password) {
  m_memory.Keep(destination, password);
  if (m_storeMissing) return;
  auto* job = new QKeychain::WritePasswordJob(kService, this);
  job->setKey(KeyOf(destination));
  job->setTextData(password);
  connect(job, &QKeychain::Job::finished, this, [this, job] { m_storeMissing = StoreMissing(job->error()); });
  job->start();
}

void KeychainPasswordSource::Forget(const PublishDestination& destination) {
  m_memory.Forget(destination);
  if (m_storeMissing) return;
  auto* job = new QKeychain::DeletePasswordJob(kService, this);
  job->setKey(KeyOf(destination));
  job->start();
}

}  // namespace zemta
