/*
 * Measures start-up by running each program as a child process and reading its report from a pipe
 * until the pipe closes. The child prints a paint marker, then a line on its window, then its
 * memory figures; the parent takes the time when the marker arrives. A first run of Zemta gives
 * the window size that the bare program is then started with, and further runs of the two
 * alternate to give the medians. Failures below MeasureStartup travel as exceptions and end as
 * text in the result.
 */
#include "bench/startup_case.h"

#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "bench/median_reporter.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {

namespace {

constexpr char kPainted[] = "painted\n";
constexpr int kTimeoutMilliseconds = 120000;

// What one child reported. The seconds must start at 0, because ReadUntilEnd takes 0 to mean that
// no paint has been seen yet.
struct ChildRun {
  double seconds = 0;
  double peakMegabytes = 0;
  double residentMegabytes = 0;
  std::string shown;  // the probe's "window W H items N"
};

// On the X display given, or offscreen without one; a home of the run's own
// for settings, caches and the trash.
std::vector<std::string> ChildEnvironment(const std::string& home, const std::string& display) {
  // Copies the parent's variables except those that choose a display, a Qt platform or the user's
  // folders. Dropping them first means that the values added below are the only ones of their
  // name, and that a Wayland session or XDG folder of the caller's cannot reach the child.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    const std::string name = text.substr(0, text.find('='));
    if (name != "QT_QPA_PLATFORM" && name != "QT_QPA_PLATFORMTHEME" && name != "HOME" && name != "DISPLAY" &&
        name != "WAYLAND_DISPLAY" && name.rfind("XDG_", 0) != 0)
      variables.push_back(text);
  }
  variables.push_back(display.empty() ? "QT_QPA_PLATFORM=offscreen" : "DISPLAY=" + display);
  variables.push_back("HOME=" + home);
  return variables;
}

// The pointers lead into the strings given, which must stay alive and unchanged while the array is
// in use. The null at the end is how posix_spawn finds the end of a list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t Spawn(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment,
            int output, const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate made on standard output does not inherit close-on-exec, so it survives into the
  // program while the pipe's own descriptors close there.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  // Appending keeps the errors of earlier runs, as every run of a measurement writes to the same
  // log.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  arguments.insert(arguments.begin(), program);
  pid_t pid = -1;
  // The pointer arrays are temporaries that live until this full expression ends, which covers the
  // call. posix_spawn returns its error number instead of setting errno, so the message is made
  // from that value.
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, Pointers(arguments).data(),
                                 Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
  return pid;
}

// Reads the child's output to its end; the time when the paint was reported.
std::string ReadUntilEnd(int input, pid_t pid, Clock::time_point start, double& paintSeconds) {
  // The marker is looked for in all the text so far, so it is found even when two reads split it.
  // The timeout covers each wait for output, not the whole run. When a wait runs out the child is
  // killed, and the caller then sees a status that is not a normal exit.
  std::string said;
  pollfd wait{input, POLLIN, 0};
  char buffer[4096];
  while (::poll(&wait, 1, kTimeoutMilliseconds) > 0) {
    const ssize_t n = ::read(input, buffer, sizeof buffer);
    if (n <= 0) return said;
    said.append(buffer, static_cast<size_t>(n));
    if (paintSeconds == 0 && said.find(kPainted) != std::string::npos) paintSeconds = SecondsSince(start);
  }
  ::kill(pid, SIGKILL);
  return said;
}

ChildRun RunToFirstPaint(const std::string& program, const std::vector<std::string>& arguments,
                         const FixtureFolder& fixtures, const std::string& display) {
  int pipeFds[2];
  // Close-on-exec keeps the pipe's own ends out of the child. The parent closes its write end
  // right after the spawn; while it held that open, reading would never come to an end.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string log = fixtures.File("startup.log");
  // Taken before the spawn, so the measured time includes creating the process and loading the
  // program.
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(program, arguments, ChildEnvironment(fixtures.Home(), display), pipeFds[1], log);
  ::close(pipeFds[1]);
  ChildRun run;
  const std::string said = ReadUntilEnd(pipeFds[0], pid, start, run.seconds);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // After the marker come the window line and the memory line. For example "window 800 600 items
  // 40" is kept whole in shown, and "peak 51200 rss 40960" becomes 50 and 40 megabytes. Without
  // the marker the report is empty, peakWord stays empty and the test below raises the error.
  const size_t painted = said.find(kPainted);
  std::istringstream report(painted == std::string::npos ? std::string() : said.substr(painted + std::strlen(kPainted)));
  std::string peakWord, residentWord;
  long peakKilobytes = 0, residentKilobytes = 0;
  std::getline(report, run.shown);
  report >> peakWord >> peakKilobytes >> residentWord >> residentKilobytes;
  if (peakWord != "peak" || residentWord != "rss" || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " did not paint its main window and quit (its errors: " + log + ")");
  run.peakMegabytes = static_cast<double>(peakKilobytes) / 1024.0;
  run.residentMegabytes = static_cast<double>(residentKilobytes) / 1024.0;
  return run;
}

// Zemta finds "data.ini" beside its executable: a link of the program there.
std::string LinkBeside(const std::string& program, const std::string& executable) {
  ::unlink(executable.c_str());
  // A hard link cannot cross file systems, so a copy stands in when linking fails. The old file is
  // removed first because neither link nor QFile::copy replaces an existing one.
  if (::link(program.c_str(), executable.c_str()) != 0 &&
      !QFile::copy(QString::fromStdString(program), QString::fromStdString(executable)))
    throw std::runtime_error("cannot place " + executable);
  return executable;
}

// "window W H items N": the size arguments of the bare program.
std::vector<std::string> WindowSize(const std::string& shown) {
  // From "window 800 600 items 40" this returns "800" and "600"; the item count is not passed on.
  std::istringstream in(shown);
  std::string word, width, height;
  in >> word >> width >> height;
  if (word != "window") throw std::runtime_error("the probe said: " + shown);
  return {width, height};
}

}  // namespace

StartupResult MeasureStartup(FixtureFolder& fixtures, int count, int runs, const std::string& programFolder,
                             const std::string& display) {
  StartupResult result;
  try {
    const Manuscript& manuscript = fixtures.Entries(count);
    const std::string zemta = LinkBeside(programFolder + "/zemta_startup", manuscript.executable);
    // This run's time is not used. It warms up the program, and its window line sets the size for
    // the bare program and the text that program must match, item count included.
    const ChildRun warm = RunToFirstPaint(zemta, {}, fixtures, display);
    std::vector<std::string> bareArguments = WindowSize(warm.shown);
    bareArguments.insert(bareArguments.begin(), manuscript.log);
    const std::string bare = programFolder + "/bare_startup";
    if (const ChildRun run = RunToFirstPaint(bare, bareArguments, fixtures, display); run.shown != warm.shown)
      throw std::runtime_error("the bare program shows " + run.shown + ", Zemta " + warm.shown);
    std::vector<double> zemtaSeconds, bareSeconds, zemtaPeaks, barePeaks, zemtaResidents, bareResidents;
    // The two programs take turns, so a slow change in the machine's load falls on both sides
    // alike.
    for (int i = 0; i < runs; ++i) {
      const ChildRun zemtaRun = RunToFirstPaint(zemta, {}, fixtures, display);
      const ChildRun bareRun = RunToFirstPaint(bare, bareArguments, fixtures, display);
      zemtaSeconds.push_back(zemtaRun.seconds);
      zemtaPeaks.push_back(zemtaRun.peakMegabytes);
      bareSeconds.push_back(bareRun.seconds);
      barePeaks.push_back(bareRun.peakMegabytes);
      zemtaResidents.push_back(zemtaRun.residentMegabytes);
      bareResidents.push_back(bareRun.residentMegabytes);
    }
    // The medians are filled in only after every run has succeeded; a run that throws leaves them
    // at 0 with the error set.
    result.zemtaSeconds = MedianOf(zemtaSeconds);
    result.bareSeconds = MedianOf(bareSeconds);
    result.zemtaPeakMegabytes = MedianOf(zemtaPeaks);
    result.barePeakMegabytes = MedianOf(barePeaks);
    result.zemtaResidentMegabytes = MedianOf(zemtaResidents);
    result.bareResidentMegabytes = MedianOf(bareResidents);
  } catch (const std::exception& error) {
    result.error = error.what();
  }
  return result;
}

}  // namespace bench
