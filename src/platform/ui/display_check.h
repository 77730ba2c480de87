#pragma once

namespace platform::ui {

// Whether the window system can be reached, asked before the application
// object exists: Qt ends the process when its platform finds no display.
bool DisplayIsAvailable();

}  // namespace platform::ui
