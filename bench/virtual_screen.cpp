/*
 * Starts an Xvfb server as a child process and learns from it, through a pipe, which display
 * number it has chosen. The constructor returns only once that number has arrived, so Display() is
 * ready to use from then on; the destructor stops the server and reaps it.
 */
#include "bench/virtual_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {

namespace {

constexpr int kStartMilliseconds = 20000;

// The server writes its display number to this descriptor once it takes connections.
std::string ReadDisplayNumber(int input) {
  // Reads until a newline, the end of the pipe or a wait that times out. "99\n" gives "99"; a
  // server that ends without writing gives an empty string.
  std::string said;
  pollfd wait{input, POLLIN, 0};
  char buffer[64];
  while (said.find('\n') == std::string::npos && ::poll(&wait, 1, kStartMilliseconds) > 0) {
    const ssize_t n = ::read(input, buffer, sizeof buffer);
    if (n <= 0) break;
    said.append(buffer, static_cast<size_t>(n));
  }
  return said.substr(0, said.find('\n'));
}

}  // namespace

VirtualScreen::VirtualScreen() {
  int pipeFds[2];
  // Plain pipe() is used because the server must inherit the write end, whose number it gets as an
  // argument. Only the read end is then marked close-on-exec.
  if (::pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe");
  ::fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
  const std::string displayFd = std::to_string(pipeFds[1]);
  std::vector<std::string> arguments = {"Xvfb", "-displayfd", displayFd, "-screen", "0", "1280x800x24", "-nolisten",
                                        "tcp"};
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (failed != 0) {
    ::close(pipeFds[0]);
    throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(failed));
  }
  const std::string number = ReadDisplayNumber(pipeFds[0]);
  ::close(pipeFds[0]);
  // The destructor does not run when a constructor throws, so the server has to be stopped and
  // reaped here.
  if (number.empty()) {
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
    throw std::runtime_error("Xvfb did not start");
  }
  m_display = ":" + number;
}

VirtualScreen::~VirtualScreen() {
  ::kill(m_pid, SIGTERM);
  ::waitpid(m_pid, nullptr, 0);
}

}  // namespace bench
