#pragma once

#include "publish/publish_destination.h"

#include <QString>

#include <functional>
#include <optional>

namespace zemta {

// Where a destination's password is kept between publishes. Answers come
// through the callback, at once or later (a secret store answers on the
// event loop); no implementation writes a password to a file or a log.
class PasswordSource {
 public:
  using Answer = std::function<void(std::optional<QString> password)>;
  virtual ~PasswordSource() = default;

  // The kept password, or nothing: the caller then asks the user and Keeps it.
  virtual void Find(const PublishDestination& destination, Answer answer) = 0;
  virtual void Keep(const PublishDestination& destination, const QString& password) = 0;
  // The server refused it.
  virtual void Forget(const PublishDestination& destination) = 0;
  // false while passwords last only until Zemta ends (no secret store).
  virtual bool Lasting() const = 0;
};

}  // namespace zemta
