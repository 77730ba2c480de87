#pragma once

#include "platform/event/connection.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// The events of one owner, for the receivers connected to it. What the owner
// hands on to deliver its events (Forwarder) holds the source weakly: events
// that arrive after the owner ended go nowhere.
template <class Event>
class EventSource {
 public:
  using Receiver = std::function<void(const Event&)>;

  EventSource() = default;
  EventSource(const EventSource&) = delete;
  EventSource& operator=(const EventSource&) = delete;

  Connection Connect(Receiver receiver) {
    const long long key = ++m_state->lastKey;
    m_state->receivers.emplace(key, std::move(receiver));
    return Connection([weak = std::weak_ptr<State>(m_state), key] {
      if (const auto state = weak.lock()) state->receivers.erase(key);
    });
  }

  // Delivers an event to the receivers connected at that time, while this source lives.
  Receiver Forwarder() const {
    return [weak = std::weak_ptr<State>(m_state)](const Event& event) {
      if (const auto state = weak.lock()) Deliver(*state, event);
    };
  }

 private:
  struct State {
    std::map<long long, Receiver> receivers;
    long long lastKey = 0;
  };

  // A receiver may end its own or another's connection on the way: each is
  // looked up again before it gets the event.
  static void Deliver(State& state, const Event& event) {
    std::vector<long long> keys;
    for (const auto& [key, receiver] : state.receivers) keys.push_back(key);
    for (const long long key : keys) {
      const auto found = state.receivers.find(key);
      if (found == state.receivers.end()) continue;
      const Receiver receiver = found->second;
      receiver(event);
    }
  }

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace platform
