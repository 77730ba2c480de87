#include "platform/io/growing_file_reader.h"

#include "tests/support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void Append(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(GrowingFileReader, ReadsWhatWasAddedInSlicesOfAtMostTheSizeAskedFromItsOffset) {
  testsupport::TempFolder folder;
  const std::string path = folder.File("growing.log");
  platform::GrowingFileReader reader(path, 4);
  EXPECT_EQ(reader.Read(10), "");  // no file yet
  Append(path, "headabcdefgh");
  EXPECT_EQ(reader.Read(5), "abcde");
  EXPECT_EQ(reader.Read(5), "fgh");
  EXPECT_EQ(reader.Read(5), "");
  Append(path, "ij");
  EXPECT_EQ(reader.Read(5), "ij");
  EXPECT_EQ(reader.Offset(), 14);
}

TEST(GrowingFileReader, FindsWhereTheLastLinesBeginLookingBackOnlySoFarAndNeverBeyondTheEnd) {
  const struct {
    std::string bytes;
    int lines;
    int64_t mostBytes;
    bool intoLine;
    std::string rest;
    int64_t lineEndsSkipped;
  } cases[] = {
      {"a\nb\nc\nd\n", 2, 5, false, "c\nd\n", 2},
      {"a\nb\nc\nd", 2, 5, false, "c\nd", 2},           // the last line has no end yet
      {"a\nlong line\nd\n", 5, 8, false, "d\n", 2},       // fewer begin within reach
      {"a\nlong long line\n", 5, 8, true, "ng line\n", 1},  // none begins there
      {"a\nb\n", 3, 100, false, "a\nb\n", 0},             // fewer are left
  };
  testsupport::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    folder.Write("log", "head" + c.bytes + "after the end\n");
    platform::GrowingFileReader reader(folder.File("log"), 4);
    reader.EndAt(static_cast<int64_t>(4 + c.bytes.size()));
    EXPECT_EQ(reader.Waiting(), static_cast<int64_t>(c.bytes.size()));
    bool intoLine = !c.intoLine;
    const int64_t start = reader.StartOfLastLines(c.lines, c.mostBytes, intoLine);
    EXPECT_EQ(intoLine, c.intoLine);
    EXPECT_EQ(reader.LineEndsBefore(start), c.lineEndsSkipped);
    reader.SkipTo(start);
    EXPECT_EQ(reader.Read(1000), c.rest);
    EXPECT_EQ(reader.Read(1000), "");
  }
}

}  // namespace
