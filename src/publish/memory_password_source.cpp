#include "publish/memory_password_source.h"

namespace zemta {

void MemoryPasswordSource::Find(const PublishDestination& destination, Answer answer) {
  const auto found = m_passwords.find(destination.Id());
  answer(found == m_passwords.end() ? std::nullopt : std::optional<QString>(found->second));
}

void MemoryPasswordSource::Keep(const PublishDestination& destination, const QString& password) {
  m_passwords[destination.Id()] = password;
}

void MemoryPasswordSource::Forget(const PublishDestination& destination) { m_passwords.erase(destination.Id()); }

}  // namespace zemta
