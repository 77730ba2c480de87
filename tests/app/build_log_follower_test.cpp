#include "app/build_log_follower.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// All lines of a log after its header, read in slices of the given size.
QStringList ReadAll(const std::string& path, qint64 slice) {
  zemta::BuildLogFollower follower(zemta::BuildRun{1, {}, "", path, "header\n"});
  QStringList lines;
  for (bool more = true; more;) lines += follower.Read(slice, more);
  return lines + follower.TakeRest();
}

TEST(BuildLogFollower, LinesCutAcrossSlicesComeWholeAfterTheHeader) {
  testsupport::TempFolder folder;
  folder.Write("run.log", "header\nab\r\n\x93\xFA\n \n\xE6\x97\xA5 last");
  zemta::BuildLogFollower follower(zemta::BuildRun{1, {}, "", folder.File("run.log"), "header\n"});
  QStringList lines;
  bool more = true;
  // One byte at a time: every line is cut, a CP932 and a UTF-8 character among them.
  while (more) lines += follower.Read(1, more);
  EXPECT_EQ(lines, (QStringList{"ab", U("日"), " "}));
  EXPECT_EQ(follower.LastNonEmptyLine(), U("日"));
  EXPECT_EQ(follower.TakeRest(), QStringList{U("日 last")});
  EXPECT_EQ(follower.LastNonEmptyLine(), U("日 last"));
  EXPECT_TRUE(follower.TakeRest().isEmpty());
}

TEST(BuildLogFollower, ABareCrGoesBackToTheLineStartAsOnATerminal) {
  const struct {
    std::string output;
    QStringList lines;
  } cases[] = {
      {"10%\r50%\r100%\nnext\n", {"100%", "next"}},
      {"100%\r50%\n", {"50%%"}},  // the rest of the longer text stays
      {"line\r\n\r\n", {"line", ""}},
      {"end\r", {"end"}},
      {"abc\r\r\nx", {"abc", "x"}},
      {"\x93\xFA\x8B\x4C\rX\n", {U("X記")}},
      {"\xE6\x97\xA5\xE8\xA8\x98\r\xE6\x9C\x88\n", {U("月記")}},
  };
  testsupport::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    folder.Write("run.log", "header\n" + c.output);
    EXPECT_EQ(ReadAll(folder.File("run.log"), 1), c.lines);
    EXPECT_EQ(ReadAll(folder.File("run.log"), 1 << 16), c.lines);
  }
}

TEST(BuildLogFollower, ALongLineIsCutAtACharacterAndSaysSoWhateverTheSlices) {
  testsupport::TempFolder folder;
  std::string output;
  for (int i = 0; i < 100000; ++i) output += "\xE3\x81\x82";
  folder.Write("run.log", "header\n" + output + "\nnext\n");
  const QString shown = QString(zemta::BuildLogFollower::kLongestLine, QChar(0x3042));
  const QString cut = shown + U(" …(長すぎる行のため、ここから先は省略しました。行の全体は記録ファイルにあります)");
  for (const qint64 slice : {qint64{1} << 16, qint64{7}, qint64{1} << 22}) {
    EXPECT_EQ(ReadAll(folder.File("run.log"), slice), (QStringList{cut, "next"})) << slice;
  }
}

TEST(BuildLogFollower, GoesOnFromTheLastLinesCountingThoseLeftOutWithinReachAndStopsAtTheEnd) {
  testsupport::TempFolder folder;
  std::string output = "begun ";
  for (int i = 1; i <= 1000; ++i) output += "line " + std::to_string(i) + "\n";
  const struct {
    int lines;
    qint64 mostBytes;
    long long leftOut;
    const char* firstShown;
    qsizetype shown;
  } cases[] = {
      {3, 100, -1, "line 998", 3},  // too many bytes to count
      {3, 1 << 20, 997, "line 998", 3},
      {2000, 1 << 20, 0, "begun line 1", 1000},  // nothing to skip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    folder.Write("run.log", "header\nfirst\n" + output + "Zemta's own\n");
    zemta::BuildLogFollower follower(zemta::BuildRun{1, {}, "", folder.File("run.log"), "header\n"});
    follower.EndAt(static_cast<qint64>(13 + output.size()));
    bool more = false;
    EXPECT_EQ(follower.Read(10, more), QStringList{"first"});  // and a line begun
    EXPECT_EQ(follower.SkipToLastLines(c.lines, c.mostBytes), c.leftOut);
    const QStringList rest = follower.Read(1 << 20, more);
    ASSERT_EQ(rest.size(), c.shown);
    EXPECT_EQ(rest.front(), c.firstShown);
    EXPECT_EQ(rest.back(), "line 1000");
    EXPECT_TRUE(follower.TakeRest().isEmpty());
  }
}

}  // namespace
