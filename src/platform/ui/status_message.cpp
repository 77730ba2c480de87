/*
 * Forwards status texts to a single replaceable callback, shared by the whole program and held in
 * Sink.
 */
#include "platform/ui/status_message.h"

namespace platform::ui {

namespace {

StatusMessageSink& Sink() {
  static StatusMessageSink sink;
  return sink;
}

}  // namespace

void SetStatusMessageSink(StatusMessageSink sink) { Sink() = std::move(sink); }

void ShowStatusMessage(const QString& text) {
  if (Sink()) Sink()(text);
}

}  // namespace platform::ui
