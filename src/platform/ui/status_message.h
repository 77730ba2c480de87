#pragma once

#include <QString>

#include <functional>

// Messages for the frame's message pane. The frame connects its status bar;
// without a frame the messages go nowhere.
namespace platform::ui {

using StatusMessageSink = std::function<void(const QString& text)>;

void SetStatusMessageSink(StatusMessageSink sink);
void ShowStatusMessage(const QString& text);

}  // namespace platform::ui
