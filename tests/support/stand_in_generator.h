#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A stand-in for Ruby running the generator: it writes given bytes to its
// standard output and standard error in the order given, sleeps where told,
// and ends with a given code.
class StandInGenerator {
 public:
  StandInGenerator& Out(const std::string& bytes);
  StandInGenerator& Err(const std::string& bytes);
  StandInGenerator& Sleep(double seconds);
  // A line of shell of its own (a loop that writes much).
  StandInGenerator& Shell(const std::string& line);
  StandInGenerator& Exit(int code);
  // Writes it as the executable program at path.
  void WriteTo(const std::string& path) const;

 private:
  StandInGenerator& Write(const std::string& bytes, const char* redirection);

  std::vector<std::string> m_lines;
  int m_exitCode = 0;
};

// The run logs of the build-log folder, oldest first.
std::vector<std::string> BuildLogs();

}  // namespace testsupport
