#pragma once

#include "publish/password_source.h"

#include <map>

namespace zemta {

// Keeps passwords in memory until the program ends: where no secret store
// runs, the user types a password once per session.
class MemoryPasswordSource : public PasswordSource {
 public:
  void Find(const PublishDestination& destination, Answer answer) override;
  void Keep(const PublishDestination& destination, const QString& password) override;
  void Forget(const PublishDestination& destination) override;
  bool Lasting() const override { return false; }

 private:
  std::map<QString, QString> m_passwords;  // by destination id
};

}  // namespace zemta
