#include "settings/generator_config.h"

#include "platform/io/file_io.h"
#include "tests/settings/settings_workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using settingstest::SettingsWorkspace;
using testsupport::ReadFixture;

// A workspace whose velkin.conf holds bytes, loaded through the shared model.
class GeneratorConfigTest : public testing::Test {
 protected:
  // A fresh model: the one held before is released first, so it is rebuilt.
  CGeneratorConfig& Load(const std::string& bytes) {
    handle.reset();
    workspace.WriteConf(bytes);
    handle = std::make_unique<GeneratorConfigHandle>();
    return **handle;
  }
  // A model of a velkin.conf that is not there yet: Save writes it in the writer's own form.
  CGeneratorConfig& LoadMissing() {
    Load("");
    handle.reset();
    std::filesystem::remove(workspace.ConfPath());
    handle = std::make_unique<GeneratorConfigHandle>();
    return **handle;
  }
  std::string SaveAndRead() {
    EXPECT_EQ((*handle)->Save(), 0);
    return workspace.folder.Read("velkin.conf");
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(workspace.folder.Path())) {
      names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  SettingsWorkspace workspace;
  std::unique_ptr<GeneratorConfigHandle> handle;
};

struct ReadCase {
  const char* what;
  std::string file;
  int filters;
  int topics;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class GeneratorConfigReader : public GeneratorConfigTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(GeneratorConfigReader, LoadsAndSavesTheLines) {
  const ReadCase& c = GetParam();
  CGeneratorConfig& config = Load(c.file);
  EXPECT_EQ(config.GetFilterCount(), c.filters);
  EXPECT_EQ(config.GetTopicCount(), c.topics);
  // An unchanged model writes every file back as it was.
  EXPECT_EQ(SaveAndRead(), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GeneratorConfigReader,
    testing::Values(
        ReadCase{"later key replaces earlier", "K = 1\nK = 2\n", 0, 0},
        ReadCase{"split at the first =", "K = a=b = c\n", 0, 0},
        ReadCase{"blanks trimmed around key and value", " \tK\t=  'v w' \t\n", 0, 0},
        ReadCase{"block hides every kind of line", "=begin\nFILTER = 'x'\nTOPIC = t\nK = 1\n=end\nJ = 2\n", 0, 0},
        ReadCase{"=end outside a block starts one", "=end\nK = 1\n=begin\nJ = 2\n", 0, 0},
        ReadCase{"=begin also ends a block", "=begin\nK = 1\n=begin\nJ = 2\n", 0, 0},
        ReadCase{"=begin with more text is an empty key", "=begin with text\nK = 1\n", 0, 0},
        ReadCase{"=begin with a blank and more opens a block", "=begin old\nK = 1\n=end old\n", 0, 0},
        ReadCase{"=begin ended by CR LF is a block", "=begin\r\nK = 1\r\n", 0, 0},
        ReadCase{"comment", "# K = 1\n#\n", 0, 0},
        ReadCase{"indented # is a key", "  # K = 1\n", 0, 0},
        ReadCase{"blank lines and lines without =", "\n   \n\t\nno equals here\n", 0, 0},
        ReadCase{"FILTER keeps its quotes", "FILTER = 'a b'\n", 1, 0},
        ReadCase{"key starting with FILTER", "FILTERS='b'\n", 1, 0},
        ReadCase{"blank before FILTER makes a key", " FILTER = 'c'\n", 0, 0},
        ReadCase{"FILTER without = adds nothing", "FILTER this\nK = 1\n", 0, 0},
        ReadCase{"TOPIC split at the first TAB", "TOPIC = a.html\tRuby|Perl\n", 0, 1},
        ReadCase{"TOPIC without TAB", "TOPIC = b.html\n", 0, 1},
        ReadCase{"blanks before TOPIC, none around =", "  TOPIC=c.html\n", 0, 1},
        ReadCase{"blanks next to the TAB stay", "TOPIC = a \t\t c \n", 0, 1},
        ReadCase{"TAB right after = is trimmed", "TOPIC = \tcond\n", 0, 1},
        ReadCase{"TOPICS is a key", "TOPICS = x\n", 0, 0},
        ReadCase{"TOPIC alone is skipped", "TOPIC\n", 0, 0},
        ReadCase{"keys, then FILTER, then TOPIC", "TOPIC = t\nFILTER = f\nZ = 1\nTOPIC = u\nA = 2\nFILTER = g\n", 2, 2},
        ReadCase{"last line without LF", "A = 1\r\nB = 2", 0, 0},
        ReadCase{"0x1A ends the file", "A = 1\n\x1A" "B = 2\n", 0, 0},
        ReadCase{"keys in order", "OUTPUT_DIRECTORY = 'o'\nLOG_DIRECTORY = 'l'\nLF2BR = true\n", 0, 0},
        // Character values, not bytes: "ｱ" (0xB1) < "ア" (0x8341) < "亜" (0x889F) < "亜" + "ア".
        ReadCase{"non-ASCII keys by character value",
                 "\x88\x9F\x83\x41 = 4\n\x83\x41 = 2\n\x88\x9F = 3\n\xB1 = 1\nZ = 0\n", 0, 0},
        ReadCase{"empty file", "", 0, 0}));

TEST_F(GeneratorConfigTest, TheFixtureLoadsAndSavesAsExpected) {
  CGeneratorConfig& config = Load(ReadFixture("velkin.conf"));
  EXPECT_EQ(config.GetFilterCount(), 2);
  EXPECT_EQ(config.GetFilter(0), "s/foo/bar/");
  EXPECT_EQ(config.GetFilter(1), "second");
  ASSERT_EQ(config.GetTopicCount(), 3);
  CString condition, fileName;
  EXPECT_EQ(config.GetTopic(0, condition, fileName), 0);
  EXPECT_EQ(fileName, "ruby.html");
  EXPECT_EQ(condition, "Ruby|\x83\x8B\x83\x72\x81\x5B");
  config.GetTopic(1, condition, fileName);
  EXPECT_EQ(fileName, "plain.html");
  EXPECT_EQ(condition, "");
  config.GetTopic(2, condition, fileName);
  EXPECT_EQ(fileName, "spaced.html");
  EXPECT_EQ(condition, " a \tb");
  EXPECT_EQ(config.GetLogDirectory(), ".\\log\\\x95\x5C\x8E\xA6");
  EXPECT_EQ(config.GetMaxDiary(), 7);
  EXPECT_EQ(config.GetLf2br(), 1);
  EXPECT_EQ(config.GetShowVersion(), 0);
  EXPECT_EQ(SaveAndRead(), ReadFixture("velkin.conf"));
}

TEST_F(GeneratorConfigTest, ASavedFileLoadsBackToTheSameModel) {
  CGeneratorConfig& original = Load(ReadFixture("velkin.conf"));
  const CString logDirectory = original.GetLogDirectory();
  const CString monthPartNames = original.GetMonthPartNames();
  original.SetMaxDiary(9);
  const std::string saved = SaveAndRead();

  CGeneratorConfig& reloaded = Load(saved);
  EXPECT_EQ(reloaded.GetLogDirectory(), logDirectory);
  EXPECT_EQ(reloaded.GetMonthPartNames(), monthPartNames);
  EXPECT_EQ(reloaded.GetMaxDiary(), 9);
  EXPECT_EQ(reloaded.GetTopicCount(), 3);
  EXPECT_EQ(reloaded.GetFilterCount(), 2);
  EXPECT_EQ(SaveAndRead(), saved);
}

TEST_F(GeneratorConfigTest, SaveOfAnEmptyModelMakesAMissingFileOfNoBytes) {
  LoadMissing();
  EXPECT_EQ(SaveAndRead(), "");
  EXPECT_TRUE(workspace.folder.Exists("velkin.conf"));
}

// What the reader takes from lines Ruby reads its own way.
TEST_F(GeneratorConfigTest, BlocksAndBareCarriageReturnsReadAsRubyReadsThem) {
  struct Case {
    const char* what;
    std::string file;
    int maxDiary;
    int lf2br;
  };
  const std::vector<Case> cases = {
      {"=begin and =end with more text", "=begin old\nMAX_DIARY = 5\n=end old\nMAX_DIARY = 7\n", 7, 0},
      {"a TAB after the words", "=begin\tx\nMAX_DIARY = 5\n=end\tx\nLF2BR = true\n", 0, 1},
      {"=begin with more text inside a block", "=begin\n=begin old\nMAX_DIARY = 5\n=end\nMAX_DIARY = 7\n", 7, 0},
      {"=beginx is a key line", "=beginx\nMAX_DIARY = 5\n", 5, 0},
      {"=end with more text outside a block", "=end old\nMAX_DIARY = 5\n", 5, 0},
      {"a value ends at a bare CR", "MAX_DIARY = 5\rLF2BR = true\r\n", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CGeneratorConfig& config = Load(c.file);
    EXPECT_EQ(config.GetMaxDiary(), c.maxDiary);
    EXPECT_EQ(config.GetLf2br(), c.lf2br);
  }
}

TEST_F(GeneratorConfigTest, AKeyTheLastSaveAddedIsWrittenEmptyWhenEmptied) {
  CGeneratorConfig& config = Load("A = 1\n");
  config.SetTopicChar("x");
  EXPECT_EQ(SaveAndRead(), "A = 1\nTOPIC_CHAR = 'x'\n");
  config.SetTopicChar("");
  EXPECT_EQ(SaveAndRead(), "A = 1\nTOPIC_CHAR = ''\n");
  config.SetTopicChar(config.GetTopicChar());
  EXPECT_EQ(SaveAndRead(), "A = 1\nTOPIC_CHAR = ''\n");
}

TEST_F(GeneratorConfigTest, SaveReplacesTheWholeFile) {
  CGeneratorConfig& config = Load("A = 1\nFILTER = 'short'\nFILTER = '" + std::string(500, 'x') + "'\n");
  config.ClearFilters();
  config.AddFilter("short");
  EXPECT_EQ(SaveAndRead(), "A = 1\nFILTER = 'short'\n");
  EXPECT_EQ(SaveAndRead(), "A = 1\nFILTER = 'short'\n");
  config.SetConfPath(workspace.folder.File("copy.conf"));
  EXPECT_EQ(config.Save(), 0);
  EXPECT_EQ(workspace.folder.Read("copy.conf"), "A = 1\nFILTER = 'short'\n");
}

TEST_F(GeneratorConfigTest, AFailedSaveAnswersMinusOneAndLeavesTheOldFile) {
  const std::string before = "A = 1\n# comment kept until a save succeeds\n";
  CGeneratorConfig& config = Load(before);
  for (platform::IoFault fault :
       {platform::IoFault::Open, platform::IoFault::Write, platform::IoFault::Flush, platform::IoFault::Replace}) {
    SCOPED_TRACE(static_cast<int>(fault));
    platform::InjectIoFault(fault);
    EXPECT_EQ(config.Save(), -1);
    EXPECT_EQ(workspace.folder.Read("velkin.conf"), before);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"data.ini", "velkin.conf"}));
  }
  platform::InjectIoFault(platform::IoFault::None);

  config.SetConfPath(workspace.folder.File("missing/velkin.conf"));
  EXPECT_EQ(config.Save(), -1);
  std::filesystem::create_directory(workspace.folder.File("folder.conf"));
  config.SetConfPath(workspace.folder.File("folder.conf"));
  EXPECT_EQ(config.Save(), -1);
  EXPECT_TRUE(std::filesystem::is_empty(workspace.folder.File("folder.conf")));
  config.SetConfPath("");
  EXPECT_EQ(config.Save(), -1);
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"data.ini", "folder.conf", "velkin.conf"}));

  // The model is unchanged, so a later save still works.
  config.SetConfPath(workspace.ConfPath());
  config.SetMaxDiary(3);
  EXPECT_EQ(SaveAndRead(), "A = 1\nMAX_DIARY = 3\n# comment kept until a save succeeds\n");
}

TEST_F(GeneratorConfigTest, NoConfPathOrNoFileLoadsNothing) {
  workspace.folder.Write("data.ini", "[Main]\r\nRubyPath=r\r\n");
  {
    GeneratorConfigHandle config;
    EXPECT_EQ(config->GetConfPath(), "");
    EXPECT_EQ(config->GetFilterCount(), 0);
    EXPECT_EQ(config->GetTopicCount(), 0);
    EXPECT_EQ(config->Save(), -1);
  }
  workspace.folder.Write("data.ini", "[Main]\r\nConfPath=" + workspace.ConfPath() + "\r\n");
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetConfPath(), workspace.ConfPath());
  EXPECT_EQ(config->GetTopicCount(), 0);
  EXPECT_EQ(config->Save(), 0);
  EXPECT_EQ(workspace.folder.Read("velkin.conf"), "");
}

TEST_F(GeneratorConfigTest, TheSharedModelIsLoadedOncePerLife) {
  workspace.WriteConf("A = 1\n");
  CGeneratorConfig* config = AcquireGeneratorConfig();
  EXPECT_EQ(AcquireGeneratorConfig(), config);
  workspace.folder.Write("velkin.conf", "A = 2\n");
  ReleaseGeneratorConfig();
  EXPECT_EQ(config->SetMaxDiary(4), 0);
  EXPECT_EQ(config->Save(), 0);
  EXPECT_EQ(workspace.folder.Read("velkin.conf"), "A = 1\nMAX_DIARY = 4\n");
  ReleaseGeneratorConfig();

  workspace.folder.Write("velkin.conf", "A = 2\n");
  GeneratorConfigHandle fresh;
  EXPECT_EQ(fresh->Save(), 0);
  EXPECT_EQ(workspace.folder.Read("velkin.conf"), "A = 2\n");
}

// Raw values as the file holds them and what the getter of their kind returns.
template <class Value>
struct GetCase {
  const char* key;
  std::string raw;
  Value (CGeneratorConfig::*getter)();
  Value expected;
};

using TextGetCase = GetCase<CString>;
using NumberGetCase = GetCase<int>;

const std::string kHyou = "\x95\x5C";  // "表": its trail byte is 0x5C

TEST_F(GeneratorConfigTest, TextKindsReadTheirRawValues) {
  const std::vector<TextGetCase> cases = {
      {"OUTPUT_DIRECTORY", "'C:/web/diary'", &CGeneratorConfig::GetOutputDirectory, "C:\\web\\diary"},
      {"LOG_DIRECTORY", "'./log'", &CGeneratorConfig::GetLogDirectory, ".\\log"},
      {"LOG_DIRECTORY", "'a''b/" + kHyou + "'", &CGeneratorConfig::GetLogDirectory, "ab\\" + kHyou},
      {"TOPIC_CHAR", "'it''s'", &CGeneratorConfig::GetTopicChar, "its"},
      {"TOPIC_CHAR", "''", &CGeneratorConfig::GetTopicChar, ""},
      {"DATEFORMAT_LASTEST", "'%Y/%m/%d'", &CGeneratorConfig::GetDateformatLastest, "%Y/%m/%d"},
      {"LASTEST_FILENAME", "'index.html'", &CGeneratorConfig::GetLastestFilename, "index.html"},
      {"HEADER_LASTEST", "'<h2>'", &CGeneratorConfig::GetHeaderLastest, "<h2>"},
      {"SKELTON_LASTEST", "'C:\\skel.html'", &CGeneratorConfig::GetSkeltonLastest, "C:\\skel.html"},
      {"SPLIT_LASTEST", "'<hr>'", &CGeneratorConfig::GetSplitLastest, "<hr>"},
      {"DATEFORMAT_PASTDAYS", "'%m/%d'", &CGeneratorConfig::GetDateformatPastdays, "%m/%d"},
      {"HEADER_PASTDAYS", "'*'", &CGeneratorConfig::GetHeaderPastdays, "*"},
      {"SKELTON_PASTDAYS", "'past.html'", &CGeneratorConfig::GetSkeltonPastdays, "past.html"},
      {"SPLIT_PASTDAYS", "'<br>'", &CGeneratorConfig::GetSplitPastdays, "<br>"},
      {"TOPIC_MONTH_FORMAT", "'%Y-%m'", &CGeneratorConfig::GetTopicMonthFormat, "%Y-%m"},
      {"TOPIC_DATE_FORMAT", "unquoted", &CGeneratorConfig::GetTopicDateFormat, "unquoted"},
      {"MONTH_PART_NAMES", "['a', 'b']", &CGeneratorConfig::GetMonthPartNames, "['a', 'b']"},
  };
  for (const TextGetCase& c : cases) {
    SCOPED_TRACE(c.key + (" = " + c.raw));
    CGeneratorConfig& config = Load(std::string(c.key) + " = " + c.raw + "\n");
    EXPECT_EQ((config.*c.getter)(), c.expected);
    EXPECT_EQ(SaveAndRead(), std::string(c.key) + " = " + c.raw + "\n");
  }
}

TEST_F(GeneratorConfigTest, NumberKindsReadTheirRawValues) {
  const std::vector<NumberGetCase> cases = {
      {"LF2BR", "true", &CGeneratorConfig::GetLf2br, 1},
      {"LF2BR", "'true'", &CGeneratorConfig::GetLf2br, 0},
      {"SHOW_VERSION", "TRUE", &CGeneratorConfig::GetShowVersion, 0},
      {"SHOW_VERSION", "True", &CGeneratorConfig::GetShowVersion, 0},
      {"PARAGRAPH_ANCHOR", "true # x", &CGeneratorConfig::GetParagraphAnchor, 0},
      {"PARAGRAPH_ANCHOR", "true", &CGeneratorConfig::GetParagraphAnchor, 1},
      {"ANCHOR_EACH_TOPIC", "true", &CGeneratorConfig::GetAnchorEachTopic, 1},
      {"ANCHOR_EACH_TOPIC", "false", &CGeneratorConfig::GetAnchorEachTopic, 0},
      {"MAX_DIARY", "10", &CGeneratorConfig::GetMaxDiary, 10},
      {"MAX_DIARY", "'10'", &CGeneratorConfig::GetMaxDiary, 0},
      {"MAX_DIARY", "10 # latest", &CGeneratorConfig::GetMaxDiary, 10},
      {"MAX_DIARY", "-5", &CGeneratorConfig::GetMaxDiary, -5},
      {"MAX_DIARY", "+7days", &CGeneratorConfig::GetMaxDiary, 7},
      {"MAX_DIARY", "- 5", &CGeneratorConfig::GetMaxDiary, 0},
      {"MAX_DIARY", "99999999999", &CGeneratorConfig::GetMaxDiary, INT_MAX},
      {"MAX_DIARY", "-99999999999", &CGeneratorConfig::GetMaxDiary, INT_MIN},
      {"OUTPUT_KCODE", "'2'", &CGeneratorConfig::GetOutputKcode, 0},
      {"OUTPUT_KCODE", "2 # EUC", &CGeneratorConfig::GetOutputKcode, 2},
      {"OUTPUT_KCODE", "7", &CGeneratorConfig::GetOutputKcode, 7},
  };
  for (const NumberGetCase& c : cases) {
    SCOPED_TRACE(c.key + (" = " + c.raw));
    CGeneratorConfig& config = Load(std::string(c.key) + " = " + c.raw + "\n");
    EXPECT_EQ((config.*c.getter)(), c.expected);
  }
}

TEST_F(GeneratorConfigTest, EveryGetterInsertsAMissingKeyEmpty) {
  CGeneratorConfig& config = Load("");
  EXPECT_EQ(config.GetLf2br(), 0);

  const std::vector<CString (CGeneratorConfig::*)()> textGetters = {
      &CGeneratorConfig::GetLogDirectory,       &CGeneratorConfig::GetOutputDirectory,
      &CGeneratorConfig::GetTopicChar,          &CGeneratorConfig::GetLastestFilename,
      &CGeneratorConfig::GetHeaderLastest,      &CGeneratorConfig::GetSkeltonLastest,
      &CGeneratorConfig::GetSplitLastest,       &CGeneratorConfig::GetDateformatLastest,
      &CGeneratorConfig::GetMonthPartNames,     &CGeneratorConfig::GetDateformatPastdays,
      &CGeneratorConfig::GetHeaderPastdays,     &CGeneratorConfig::GetSkeltonPastdays,
      &CGeneratorConfig::GetSplitPastdays,      &CGeneratorConfig::GetTopicMonthFormat,
      &CGeneratorConfig::GetTopicDateFormat};
  const std::vector<int (CGeneratorConfig::*)()> numberGetters = {
      &CGeneratorConfig::GetParagraphAnchor, &CGeneratorConfig::GetAnchorEachTopic,
      &CGeneratorConfig::GetShowVersion,     &CGeneratorConfig::GetOutputKcode,
      &CGeneratorConfig::GetMaxDiary};
  for (auto getter : textGetters) EXPECT_EQ((config.*getter)(), "");
  for (auto getter : numberGetters) EXPECT_EQ((config.*getter)(), 0);
  // A key that was only read gets no line, also in a new file: "KEY = " with
  // nothing after it would make Ruby take the next line for its value.
  EXPECT_EQ(SaveAndRead(), "");
  CGeneratorConfig& missing = LoadMissing();
  EXPECT_EQ(missing.GetLf2br(), 0);
  missing.SetMaxDiary(3);
  EXPECT_EQ(SaveAndRead(), "MAX_DIARY = 3\r\n");
}

TEST_F(GeneratorConfigTest, KeysDifferByCase) {
  CGeneratorConfig& config = Load("log_directory = 'x'\n");
  EXPECT_EQ(config.GetLogDirectory(), "");
  // Read but never set: a file with key lines gets no line for it.
  EXPECT_EQ(SaveAndRead(), "log_directory = 'x'\n");
  config.SetLogDirectory("y");
  EXPECT_EQ(SaveAndRead(), "log_directory = 'x'\nLOG_DIRECTORY = 'y'\n");
}

// What a setter of each text kind stores for one argument.
struct TextSetCase {
  const char* key;
  int (CGeneratorConfig::*setter)(const CString&);
  CString argument;
  CString stored;
};

TEST_F(GeneratorConfigTest, TextKindsStoreTheirForm) {
  const std::vector<TextSetCase> cases = {
      {"OUTPUT_DIRECTORY", &CGeneratorConfig::SetOutputDirectory, "C:\\web\\diary", "'C:/web/diary'"},
      {"LOG_DIRECTORY", &CGeneratorConfig::SetLogDirectory, "a/b\\c", "'a/b/c'"},
      {"LOG_DIRECTORY", &CGeneratorConfig::SetLogDirectory, "C:\\" + kHyou + "\\it's", "'C:/" + kHyou + "/it's'"},
      {"LOG_DIRECTORY", &CGeneratorConfig::SetLogDirectory, "C:\\a\r\n\\b", "'C:/a/b'"},
      {"TOPIC_CHAR", &CGeneratorConfig::SetTopicChar, "", "''"},
      {"TOPIC_CHAR", &CGeneratorConfig::SetTopicChar, "it's", "'it's'"},
      {"DATEFORMAT_LASTEST", &CGeneratorConfig::SetDateformatLastest, "%Y/%m/%d", "'%Y/%m/%d'"},
      {"LASTEST_FILENAME", &CGeneratorConfig::SetLastestFilename, "index.html", "'index.html'"},
      {"HEADER_LASTEST", &CGeneratorConfig::SetHeaderLastest, "<h2>", "'<h2>'"},
      {"SKELTON_LASTEST", &CGeneratorConfig::SetSkeltonLastest, "C:\\skel.html", "'C:\\skel.html'"},
      {"SPLIT_LASTEST", &CGeneratorConfig::SetSplitLastest, "<hr>\r\n<p>\n", "'<hr><p>'"},
      {"DATEFORMAT_PASTDAYS", &CGeneratorConfig::SetDateformatPastdays, "%m/%d", "'%m/%d'"},
      {"HEADER_PASTDAYS", &CGeneratorConfig::SetHeaderPastdays, "*", "'*'"},
      {"SKELTON_PASTDAYS", &CGeneratorConfig::SetSkeltonPastdays, "past.html", "'past.html'"},
      {"SPLIT_PASTDAYS", &CGeneratorConfig::SetSplitPastdays, "a\rb", "'ab'"},
      {"TOPIC_MONTH_FORMAT", &CGeneratorConfig::SetTopicMonthFormat, "%Y-%m", "'%Y-%m'"},
      {"TOPIC_DATE_FORMAT", &CGeneratorConfig::SetTopicDateFormat, "'q'", "''q''"},
      {"MONTH_PART_NAMES", &CGeneratorConfig::SetMonthPartNames, "['a', 'b']", "['a', 'b']"},
      {"MONTH_PART_NAMES", &CGeneratorConfig::SetMonthPartNames, "['a',\r\n 'b']", "['a', 'b']"},
  };
  for (const TextSetCase& c : cases) {
    SCOPED_TRACE(c.key + (" <- " + c.argument));
    CGeneratorConfig& config = LoadMissing();
    EXPECT_EQ((config.*c.setter)(c.argument), 0);
    EXPECT_EQ(SaveAndRead(), std::string(c.key) + " = " + c.stored + "\r\n");
  }
}

// What a setter of each number kind stores for one argument.
struct NumberSetCase {
  const char* key;
  int (CGeneratorConfig::*setter)(int);
  int argument;
  CString stored;
};

TEST_F(GeneratorConfigTest, NumberKindsStoreTheirForm) {
  const std::vector<NumberSetCase> cases = {
      {"SHOW_VERSION", &CGeneratorConfig::SetShowVersion, 2, "true"},
      {"SHOW_VERSION", &CGeneratorConfig::SetShowVersion, 0, "false"},
      {"LF2BR", &CGeneratorConfig::SetLf2br, -1, "true"},
      {"PARAGRAPH_ANCHOR", &CGeneratorConfig::SetParagraphAnchor, 1, "true"},
      {"ANCHOR_EACH_TOPIC", &CGeneratorConfig::SetAnchorEachTopic, 0, "false"},
      {"MAX_DIARY", &CGeneratorConfig::SetMaxDiary, -5, "-5"},
      {"MAX_DIARY", &CGeneratorConfig::SetMaxDiary, INT_MIN, "-2147483648"},
      {"OUTPUT_KCODE", &CGeneratorConfig::SetOutputKcode, 1, "1"},
      {"OUTPUT_KCODE", &CGeneratorConfig::SetOutputKcode, 3, "3"},
  };
  for (const NumberSetCase& c : cases) {
    SCOPED_TRACE(c.key + (" <- " + std::to_string(c.argument)));
    CGeneratorConfig& config = LoadMissing();
    EXPECT_EQ((config.*c.setter)(c.argument), 0);
    EXPECT_EQ(SaveAndRead(), std::string(c.key) + " = " + c.stored + "\r\n");
  }
}

TEST_F(GeneratorConfigTest, SetOutputKcodeRefusesCodesOutsideOneToThree) {
  CGeneratorConfig& config = Load("OUTPUT_KCODE = 2\n");
  for (int code : {0, 4, -1, INT_MAX}) EXPECT_EQ(config.SetOutputKcode(code), -1) << code;
  EXPECT_EQ(config.GetOutputKcode(), 2);
  EXPECT_EQ(SaveAndRead(), "OUTPUT_KCODE = 2\n");

  CGeneratorConfig& empty = Load("");
  EXPECT_EQ(empty.SetOutputKcode(0), -1);
  EXPECT_EQ(SaveAndRead(), "");
  EXPECT_EQ(empty.GetOutputKcode(), 0);
  EXPECT_EQ(empty.SetOutputKcode(empty.GetOutputKcode()), -1);
  // Only read, never given a value: no line for it.
  EXPECT_EQ(SaveAndRead(), "");
}

TEST_F(GeneratorConfigTest, QuoteWrapsAndUnquoteRemovesEveryQuote) {
  CGeneratorConfig& config = Load("");
  CString text = "'a'";
  config.Quote(text);
  EXPECT_EQ(text, "''a''");
  text = "'it''s'";
  EXPECT_EQ(config.Unquote(text), 4);
  EXPECT_EQ(text, "its");
  text = "none";
  EXPECT_EQ(config.Unquote(text), 0);
  EXPECT_EQ(text, "none");
}

TEST_F(GeneratorConfigTest, FilterListOperations) {
  CGeneratorConfig& config = Load("FILTER = 'a''b'\nFILTER = bare\n");
  EXPECT_EQ(config.GetFilter(0), "ab");
  EXPECT_EQ(config.GetFilter(1), "bare");
  EXPECT_EQ(config.GetFilter(2), "");
  EXPECT_EQ(config.GetFilter(-1), "");
  config.ClearFilters();
  EXPECT_EQ(config.GetFilterCount(), 0);
  EXPECT_EQ(config.AddFilter("s/x/y/"), 0);
  EXPECT_EQ(config.AddFilter("two\r\nlines"), 0);
  EXPECT_EQ(config.AddFilter("s/x/y/"), 0);
  EXPECT_EQ(config.GetFilterCount(), 3);
  EXPECT_EQ(config.GetFilter(1), "twolines");
  EXPECT_EQ(SaveAndRead(), "FILTER = 's/x/y/'\nFILTER = 'twolines'\nFILTER = 's/x/y/'\n");
}

TEST_F(GeneratorConfigTest, TopicListOperations) {
  CGeneratorConfig& config = Load("TOPIC = old.html\told\n");
  config.ClearTopics();
  EXPECT_EQ(config.GetTopicCount(), 0);
  EXPECT_EQ(config.AddTopic("Ruby", "ruby.html"), 0);
  EXPECT_EQ(config.AddTopic("", "all.html"), 0);
  EXPECT_EQ(config.AddTopic("a\r\nb", "x\n.html"), 0);
  EXPECT_EQ(config.GetTopicCount(), 3);
  CString condition = "unset", fileName = "unset";
  EXPECT_EQ(config.GetTopic(2, condition, fileName), 0);
  EXPECT_EQ(condition, "ab");
  EXPECT_EQ(fileName, "x.html");
  EXPECT_EQ(config.GetTopic(3, condition, fileName), -1);
  EXPECT_EQ(config.GetTopic(-1, condition, fileName), -1);
  EXPECT_EQ(fileName, "x.html");
  EXPECT_EQ(SaveAndRead(), "TOPIC = ruby.html\tRuby\nTOPIC = all.html\nTOPIC = x.html\tab\n");
}

TEST_F(GeneratorConfigTest, SetConfPathChangesOnlyWhereSaveWrites) {
  CGeneratorConfig& config = Load("A = 1\n");
  workspace.folder.Write("other.conf", "B = 2\n");
  EXPECT_EQ(config.SetConfPath(workspace.folder.File("other.conf")), 0);
  EXPECT_EQ(config.GetConfPath(), workspace.folder.File("other.conf"));
  EXPECT_EQ(config.Save(), 0);
  EXPECT_EQ(workspace.folder.Read("other.conf"), "A = 1\n");
  EXPECT_EQ(workspace.folder.Read("velkin.conf"), "A = 1\n");
}

}  // namespace

namespace {

// A file, what the user changed in the model, and the bytes Save then writes.
struct EditCase {
  const char* what;
  std::string file;
  std::function<void(CGeneratorConfig&)> edit;
  std::string saved;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

// Every setter given back what its getter read, as the settings pages do on OK.
void StoreWhatWasRead(CGeneratorConfig& config) {
  config.SetShowVersion(config.GetShowVersion());
  config.SetLf2br(config.GetLf2br());
  config.SetMaxDiary(config.GetMaxDiary());
  config.SetOutputKcode(config.GetOutputKcode());
  config.SetTopicChar(config.GetTopicChar());
  config.SetHeaderLastest(config.GetHeaderLastest());
  config.SetSplitLastest(config.GetSplitLastest());
  config.SetLogDirectory(config.GetLogDirectory());
  config.SetMonthPartNames(config.GetMonthPartNames());
  std::vector<CString> filters;
  for (int i = 0; i < config.GetFilterCount(); ++i) filters.push_back(config.GetFilter(i));
  config.ClearFilters();
  for (const CString& filter : filters) config.AddFilter(filter);
}

const std::string kHandWritten =
    "SHOW_VERSION = TRUE\r\nLF2BR = true # yes\nMAX_DIARY = '5'\r\nOUTPUT_KCODE = 2 # EUC\r\nTOPIC_CHAR = \"*\"\r\n"
    "HEADER_LASTEST = 'a' + 'b.html'\r\nSPLIT_LASTEST = 'it\\'s'\r\nLOG_DIRECTORY = 'C:/x/' \t\r\n"
    "MONTH_PART_NAMES = %w(a b)\r\nTOPIC_CHAR = 'x\x82'\r\nFILTER = \"*\"\r\nFILTER = 'a''b'\r\n";

}  // namespace

class GeneratorConfigWriter : public GeneratorConfigTest, public testing::WithParamInterface<EditCase> {};

TEST_P(GeneratorConfigWriter, ChangesOnlyTheLinesOfWhatWasChanged) {
  const EditCase& c = GetParam();
  c.edit(Load(c.file));
  EXPECT_EQ(SaveAndRead(), c.saved);
  // What Save wrote is what the file holds now: a second save changes nothing.
  EXPECT_EQ(SaveAndRead(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, GeneratorConfigWriter,
    testing::Values(
        EditCase{"hand-written values given back as read", kHandWritten, StoreWhatWasRead, kHandWritten},
        EditCase{"a value set and set back", "MAX_DIARY = 05\n",
                 [](CGeneratorConfig& config) {
                   config.SetMaxDiary(6);
                   config.SetMaxDiary(5);
                 },
                 "MAX_DIARY = 05\n"},
        EditCase{"a changed key keeps its place and its line ending", "# c\r\nA = 1\nMAX_DIARY = 5 # n\r\n\nZ = 2",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(6); }, "# c\r\nA = 1\nMAX_DIARY = 6\r\n\nZ = 2"},
        EditCase{"every line of a key listed twice", "MAX_DIARY = 1\nK = 1\nMAX_DIARY = 2\n",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(4); }, "MAX_DIARY = 4\nK = 1\nMAX_DIARY = 4\n"},
        EditCase{"new keys after the last key line, in key order", "A = 1\n# tail\n",
                 [](CGeneratorConfig& config) {
                   config.SetMaxDiary(3);
                   config.SetLf2br(1);
                   config.SetTopicChar(config.GetTopicChar());
                 },
                 "A = 1\nLF2BR = true\nMAX_DIARY = 3\n# tail\n"},
        EditCase{"a new key after a last line without an ending", "A = 1",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(3); }, "A = 1\r\nMAX_DIARY = 3"},
        EditCase{"a block, its lines and the bytes after 0x1A stay",
                 "=begin\nMAX_DIARY = 1\n=end\nMAX_DIARY = 2\n\x1A" "B = 2",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(3); },
                 "=begin\nMAX_DIARY = 1\n=end\nMAX_DIARY = 3\n\x1A" "B = 2"},
        EditCase{"a changed FILTER list where its first line stood", "FILTER = 'a'\n# mid\nFILTER = 'b'\nTOPIC = t\n",
                 [](CGeneratorConfig& config) {
                   config.ClearFilters();
                   config.AddFilter("a");
                   config.AddFilter("c");
                 },
                 "FILTER = 'a'\nFILTER = 'c'\n# mid\nTOPIC = t\n"},
        EditCase{"an emptied TOPIC list leaves no line", "A = 1\r\nTOPIC = a\r\n# kept\r\nTOPIC = b\tc\r\n",
                 [](CGeneratorConfig& config) { config.ClearTopics(); }, "A = 1\r\n# kept\r\n"},
        EditCase{"lists of a kind the file lacks follow the last key line", "A = 1\n# end\n",
                 [](CGeneratorConfig& config) {
                   config.AddFilter("f");
                   config.AddTopic("c", "t.html");
                 },
                 "A = 1\nFILTER = 'f'\nTOPIC = t.html\tc\n# end\n"},
        EditCase{"a file of lists alone gets its new keys before them", "# c\nFILTER = 'a'\n",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(2); }, "# c\nMAX_DIARY = 2\nFILTER = 'a'\n"},
        EditCase{"a file of comments alone keeps them, new keys after its last line", "# only\n\n",
                 [](CGeneratorConfig& config) {
                   config.SetTopicChar(config.GetTopicChar());
                   config.SetMaxDiary(2);
                 },
                 "# only\n\nMAX_DIARY = 2\n"},
        EditCase{"a last comment without an ending", "# a\n# b",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(2); }, "# a\n# b\nMAX_DIARY = 2\n"},
        EditCase{"an empty file", "", [](CGeneratorConfig& config) { config.SetMaxDiary(2); }, "MAX_DIARY = 2\r\n"},
        EditCase{"keys only inside a block", "=begin\nMAX_DIARY = 1\n=end\n",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(2); }, "=begin\nMAX_DIARY = 1\n=end\nMAX_DIARY = 2\n"},
        EditCase{"a file that starts with 0x1A keeps what follows it", "\x1A" "A = 1\n",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(2); }, "MAX_DIARY = 2\r\n\x1A" "A = 1\n"},
        EditCase{"a bare CR inside a line given back as read", "LOG_DIRECTORY = 'a/log'\rMAX_DIARY = 5\r\nLF2BR = true\r\n",
                 StoreWhatWasRead, "LOG_DIRECTORY = 'a/log'\rMAX_DIARY = 5\r\nLF2BR = true\r\n"},
        EditCase{"an edited key keeps what follows a bare CR", "MAX_DIARY = 5\rX = 1\r\n",
                 [](CGeneratorConfig& config) { config.SetMaxDiary(6); }, "MAX_DIARY = 6\rX = 1\r\n"}));

TEST_F(GeneratorConfigTest, AValueLongerThanAnyEditAllowsStaysWhole) {
  const std::string file = "SPLIT_LASTEST = '" + std::string(40000, 'x') + "'\n";
  CGeneratorConfig& config = Load(file);
  config.SetSplitLastest(config.GetSplitLastest());
  EXPECT_EQ(SaveAndRead(), file);
}
