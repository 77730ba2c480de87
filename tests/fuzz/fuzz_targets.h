#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fuzz targets: each body runs one input through a reader (and its writer)
// and checks a property with Require. The libFuzzer programs and the replay test
// of the saved inputs share these bodies.
namespace fuzz {

struct Target {
  const char* name;  // also the folder of its saved inputs, tests/fuzz/<name>/
  void (*run)(std::string_view input);
};

void RunCp932Codec(std::string_view input);
void RunIniFile(std::string_view input);
void RunVelkinConf(std::string_view input);
void RunPathSplitter(std::string_view input);
void RunDiaryEntryPath(std::string_view input);
void RunEntryText(std::string_view input);
void RunOutputLine(std::string_view input);
void RunTextMatcher(std::string_view input);
void RunPublishManifest(std::string_view input);

const std::vector<Target>& AllTargets();

// What a broken property does: by default print the message and abort, which
// libFuzzer records as a finding; the replay test throws instead.
using FailureHandler = void (*)(const std::string& message);
void SetFailureHandler(FailureHandler handler);
void Require(bool condition, const char* target, const std::string& what);

// One folder per process for the files a body reads and writes, removed at exit
// (with a trailing "/").
const std::string& WorkFolder();
void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// A byte text in C escapes, for failure messages.
std::string Printable(std::string_view bytes);

}  // namespace fuzz
