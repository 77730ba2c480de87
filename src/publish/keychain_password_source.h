#pragma once

#include "publish/memory_password_source.h"

#include <QObject>

namespace zemta {

// Passwords in the desktop's secret store (Secret Service, the Credential
// Manager). When the store does not answer, the passwords are kept in memory
// instead, and Lasting() turns false so that the window can say so.
class KeychainPasswordSource : public QObject, public PasswordSource {
  Q_OBJECT

 public:
  explicit KeychainPasswordSource(QObject* parent = nullptr);

  void Find(const PublishDestination& destination, Answer answer) override;
  void Keep(const PublishDestination& destination, const QString& password) override;
  void Forget(const PublishDestination& destination) override;
  bool Lasting() const override { return !m_storeMissing; }

 private:
  MemoryPasswordSource m_memory;
  bool m_storeMissing = false;
};

}  // namespace zemta
