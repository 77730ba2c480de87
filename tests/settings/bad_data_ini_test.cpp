// A "data.ini" that a person or another program wrote: the reads give what the
// profile rules give, and a write changes its own line only.
#include "settings/tool_settings.h"

#include "tests/settings/settings_workspace.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using settingstest::SettingsWorkspace;

// "C:\ルビー\表\ruby.exe" in CP932: 表 ends in 0x5C, the byte of a backslash.
const std::string kCp932Ruby = "C:\\\x83\x8B\x83\x72\x81\x5B\\\x95\x5C\\ruby.exe";

struct BadIni {
  const char* what;
  std::string file;
  std::string confPath;  // what GetConfPath reads
  std::string afterSetRubyPath;  // the file after SetRubyPath(kCp932Ruby)
};

// GoogleTest finds this overload by the argument type, so a failure shows the sentence of the
// case.
void PrintTo(const BadIni& c, std::ostream* os) { *os << c.what; }

class BadDataIni : public testing::TestWithParam<BadIni> {};

TEST_P(BadDataIni, ReadsByTheRulesAndAWriteChangesOneLine) {
  const BadIni& c = GetParam();
  SettingsWorkspace workspace;
  // The file is in place before the handle exists, so the reads see it whether the settings load
  // at once or on each call.
  workspace.folder.Write("data.ini", c.file);
  ToolSettingsHandle settings;
  EXPECT_EQ(settings->GetConfPath(), c.confPath);
  // A failed write would make the comparisons below meaningless, so the test stops here.
  ASSERT_EQ(settings->SetRubyPath(kCp932Ruby), 0);
  EXPECT_EQ(workspace.folder.Read("data.ini"), c.afterSetRubyPath);
  EXPECT_EQ(settings->GetRubyPath(), kCp932Ruby);
  // ConfPath reads the same after the write, even where its line follows the changed one.
  EXPECT_EQ(settings->GetConfPath(), c.confPath);
}

const std::string kLong = "C:\\" + std::string(296, 'p') + ".conf";                 // 304 bytes
// 3 + 255 = 258 bytes come first, so a cut at 259 would keep only the lead byte 0x93. The read
// therefore gives 258 bytes.
const std::string kLongCp932 = "C:\\" + std::string(255, 'p') + "\x93\xFA\x8B\x4C";  // 日 across byte 259

// In the first case ConfPath belongs to no section, so it reads empty and the write appends a
// [Main] of its own. In the second the new line goes to the end of [Main], and the RubyPath below
// "[Other" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataIni,
    testing::Values(
        BadIni{"a header that never closes names no section",
               "[Main\r\nConfPath=C:\\velkin.conf\r\n", "",
               "[Main\r\nConfPath=C:\\velkin.conf\r\n[Main]\r\nRubyPath=" + kCp932Ruby + "\r\n"},
        BadIni{"an unclosed header ends the section before it",
               "[Main]\r\nConfPath=C:\\a.conf\r\n[Other\r\nRubyPath=old\r\n", "C:\\a.conf",
               "[Main]\r\nConfPath=C:\\a.conf\r\nRubyPath=" + kCp932Ruby + "\r\n[Other\r\nRubyPath=old\r\n"},
        BadIni{"a value longer than 259 bytes reads as its first 259",
               "[Main]\r\nConfPath=" + kLong + "\r\n", kLong.substr(0, 259),
               "[Main]\r\nConfPath=" + kLong + "\r\nRubyPath=" + kCp932Ruby + "\r\n"},
        BadIni{"a cut never splits a double-byte character",
               "[Main]\r\nConfPath=" + kLongCp932 + "\r\n", kLongCp932.substr(0, 258),
               "[Main]\r\nConfPath=" + kLongCp932 + "\r\nRubyPath=" + kCp932Ruby + "\r\n"},
        BadIni{"CP932 values and a CP932 key are kept as bytes",
               "[Main]\r\n\x83\x4C\x81\x5B=\x92\x6C\r\nRubyPath=\x95\x5C\r\nConfPath=\x95\x5C\\v.conf\r\n",
               "\x95\x5C\\v.conf",
               "[Main]\r\n\x83\x4C\x81\x5B=\x92\x6C\r\nRubyPath=" + kCp932Ruby + "\r\nConfPath=\x95\x5C\\v.conf\r\n"}),
    [](const testing::TestParamInfo<BadIni>& info) {
      // The words of the case, each capitalised.
      std::string name;
      // GoogleTest takes only letters, digits and underscores in a case name, so "double-byte
      // character" ends as "DoubleByteCharacter".
      bool start = true;
      for (const char* c = info.param.what; *c; ++c) {
        // The cast keeps a negative char out of isalnum, which is undefined for it.
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
          start = true;
          continue;
        }
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        start = false;
      }
      return name;
    });

}  // namespace
