#pragma once

#include <string>

#include <sys/types.h>

namespace bench {

// An X server of the run's own (Xvfb, 1280x800 at 24 bits), so that the
// start-up is measured as a user's program starts: on a real display
// connection, with the icon theme as the system has it installed. Ends the
// server when it goes.
class VirtualScreen {
 public:
  // Raises std::runtime_error when the server does not start.
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // ":N", for DISPLAY.
  const std::string& Display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

}  // namespace bench
