#pragma once

#include <string>
#include <vector>

namespace testsupport {

#ifdef _WIN32
inline constexpr char kProgramSuffix[] = ".exe";
#else
inline constexpr char kProgramSuffix[] = "";
#endif

// The stand-in program as built: "-c SCRIPT ARGUMENT..." runs the script
// (tests/support/stand_in/stand_in_main.cpp says what a script holds).
std::string StandInProgram();
// Puts a copy of the stand-in program at path (a name ending in kProgramSuffix)
// that runs the script, kept beside it.
void WriteStandIn(const std::string& path, const std::string& script);

// A stand-in for Ruby running the generator: it writes given bytes to its
// standard output and standard error in the order given, sleeps where told,
// and ends with a given code.
class StandInGenerator {
 public:
  StandInGenerator& Out(const std::string& bytes);
  StandInGenerator& Err(const std::string& bytes);
  StandInGenerator& Sleep(double seconds);
  // The lines "<prefix><n>" for n from first to last, to standard output.
  StandInGenerator& Lines(int first, int last, const std::string& prefix);
  StandInGenerator& Exit(int code);
  // Writes it as the program at path (see WriteStandIn).
  void WriteTo(const std::string& path) const;

 private:
  StandInGenerator& Write(const std::string& bytes, const char* command);

  std::vector<std::string> m_lines;
  int m_exitCode = 0;
};

// The run logs of the build-log folder, oldest first.
std::vector<std::string> BuildLogs();

}  // namespace testsupport
