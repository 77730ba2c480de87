#pragma once

#include <functional>

namespace platform {

// A receiver's hold on an event source: the receiver gets the events while the
// connection lives, and no more once it has ended. Ending it after the source
// ended is harmless.
class Connection {
 public:
  Connection() = default;
  // disconnect ends the connection at the source; called once at most.
  explicit Connection(std::function<void()> disconnect);
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Disconnect();

 private:
  std::function<void()> m_disconnect;
};

}  // namespace platform
