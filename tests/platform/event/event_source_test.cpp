#include "platform/event/event_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Connection;
using Source = platform::EventSource<std::string>;

TEST(EventSourceTest, EventsReachTheReceiversWhileTheirConnectionsLive) {
  Source source;
  std::vector<std::string> got;
  Connection first = source.Connect([&](const std::string& event) { got.push_back("first " + event); });
  Connection second = source.Connect([&](const std::string& event) { got.push_back("second " + event); });
  const Source::Receiver forward = source.Forwarder();
  forward("a");
  Connection moved = std::move(second);  // a moved connection still holds
  second = Connection();
  forward("b");
  first.Disconnect();
  forward("c");
  moved = Connection();
  forward("d");
  EXPECT_EQ(got, (std::vector<std::string>{"first a", "second a", "first b", "second b", "second c"}));
}

// A receiver that ends another's connection on the way: the other gets nothing.
TEST(EventSourceTest, AConnectionEndedDuringADeliveryGetsNothingMore) {
  Source source;
  std::vector<std::string> got;
  Connection second;
  Connection first = source.Connect([&](const std::string& event) {
    got.push_back("first " + event);
    second.Disconnect();
  });
  second = source.Connect([&](const std::string& event) { got.push_back("second " + event); });
  source.Forwarder()("a");
  EXPECT_EQ(got, (std::vector<std::string>{"first a"}));
}

// What was handed on may fire after the source ended, and connections may end after it.
TEST(EventSourceTest, AfterTheSourceEndedForwardingAndDisconnectingAreHarmless) {
  auto source = std::make_unique<Source>();
  int calls = 0;
  Connection connection = source->Connect([&](const std::string&) { ++calls; });
  const Source::Receiver forward = source->Forwarder();
  source.reset();
  forward("late");
  connection.Disconnect();
  EXPECT_EQ(calls, 0);
}

}  // namespace
