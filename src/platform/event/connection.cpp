/*
 * Holds one callback and runs it at most once: on Disconnect, on destruction or when another
 * connection is moved in.
 */
#include "platform/event/connection.h"

#include <utility>

namespace platform {

Connection::Connection(std::function<void()> disconnect) : m_disconnect(std::move(disconnect)) {}

Connection::~Connection() { Disconnect(); }

Connection::Connection(Connection&& other) noexcept : m_disconnect(std::exchange(other.m_disconnect, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Disconnect();
    m_disconnect = std::exchange(other.m_disconnect, nullptr);
  }
  return *this;
}

void Connection::Disconnect() {
  // Emptied before the call, so a Disconnect from inside the callback finds nothing to run.
  if (const auto disconnect = std::exchange(m_disconnect, nullptr)) disconnect();
}

}  // namespace platform
