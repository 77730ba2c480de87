#include "platform/io/text_mode.h"
#include "platform/text/cp932.h"
#include "settings/ini_file.h"
#include "tests/fuzz/fuzz_targets.h"

#include <algorithm>

namespace fuzz {

namespace {

constexpr const char* kName = "ini_file";

// The longest value a read gives back.
constexpr size_t kValueLimit = 259;

// The input: section NUL key NUL value NUL the file's bytes. Without three NULs
// the whole input is the file and the write is the one Zemta makes most.
struct IniInput {
  CString section = "Main";
  CString key = "ConfPath";
  CString value = "C:\\velkin\\velkin.conf";
  std::string file;
};

IniInput Parse(std::string_view input) {
  IniInput parsed;
  const size_t first = input.find('\0');
  const size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
  const size_t third = second == std::string_view::npos ? second : input.find('\0', second + 1);
  if (third == std::string_view::npos) {
    parsed.file = input;
    return parsed;
  }
  parsed.section = input.substr(0, first);
  parsed.key = input.substr(first + 1, second - first - 1);
  parsed.value = input.substr(second + 1, third - second - 1);
  parsed.file = input.substr(third + 1);
  return parsed;
}

// The lines of after are those of before with one line replaced by the key's
// line, or with the key's line (after the section's header) put in.
bool OnlyTheKeyLineChanged(const std::string& before, const std::string& after, const IniInput& in) {
  const std::vector<std::string> b = platform::SplitLines(before);
  const std::vector<std::string> a = platform::SplitLines(after);
  size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::vector<std::string> added(a.begin() + prefix, a.end() - suffix);
  const size_t removed = b.size() - prefix - suffix;
  const std::string keyLine = in.key + "=" + platform::JoinLines(in.value) + "\r";
  const std::string header = "[" + in.section + "]\r";
  if (added.empty()) return removed == 0;
  if (added == std::vector<std::string>{keyLine}) return removed <= 1;
  return removed == 0 && added == std::vector<std::string>{header, keyLine};
}

// A last line without its line break gets one before a line is put after it.
bool OnlyTheKeyLineChangedAllowingLastBreak(const std::string& before, const std::string& after,
                                            const IniInput& in) {
  if (OnlyTheKeyLineChanged(before, after, in)) return true;
  return !before.empty() && before.back() != '\n' && OnlyTheKeyLineChanged(before + "\r\n", after, in);
}

}  // namespace

void RunIniFile(std::string_view input) {
  const IniInput in = Parse(input);
  const std::string path = WorkFolder() + "data.ini";
  WriteBytes(path, in.file);
  CIniFile ini;
  ini.SetIniPath(path);
  const CString old = ini.ReadValue(in.section, in.key);
  Require(old.size() <= kValueLimit, kName, "read a value longer than the limit");
  const int result = ini.WriteValue(in.section, in.key, in.value);
  const std::string after = ReadBytes(path);
  if (result != 0) {
    Require(after == in.file, kName, "a refused write changed the file");
    return;
  }
  const CString expected = platform::CutToLength(platform::Trim(platform::JoinLines(in.value)), kValueLimit);
  const CString read = ini.ReadValue(in.section, in.key);
  Require(read == expected, kName,
          "wrote [" + Printable(in.section) + "] " + Printable(in.key) + "=" + Printable(in.value) + " into " +
              Printable(in.file) + ", read back " + Printable(read));
  Require(OnlyTheKeyLineChangedAllowingLastBreak(in.file, after, in), kName,
          "other lines changed: " + Printable(in.file) + " became " + Printable(after));
}

}  // namespace fuzz
