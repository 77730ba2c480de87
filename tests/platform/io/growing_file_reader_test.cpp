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

TEST(GrowingFileReader, SkipsToTheLastLinesLookingBackOnlySoFarAndNeverReadsBeyondTheEnd) {
  using Skip = platform::GrowingFileReader::Skip;
  const struct {
    std::string bytes;
    int lines;
    int64_t mostBytes;
    Skip skip;
    std::string rest;
  } cases[] = {
      {"a\nb\nc\nd\n", 2, 5, Skip::ToLineStart, "c\nd\n"},
      {"a\nb\nc\nd", 2, 5, Skip::ToLineStart, "c\nd"},            // the last line has no end yet
      {"a\nlong line\nd\n", 5, 8, Skip::ToLineStart, "d\n"},       // fewer begin within reach
      {"a\nlong long line\n", 5, 8, Skip::IntoLine, "ng line\n"},  // none begins there
      {"a\nb\n", 2, 4, Skip::None, "a\nb\n"},                      // not far enough ahead
  };
  testsupport::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    folder.Write("log", "head" + c.bytes + "after the end");
    platform::GrowingFileReader reader(folder.File("log"), 4);
    reader.EndAt(static_cast<int64_t>(4 + c.bytes.size()));
    EXPECT_EQ(reader.Waiting(), static_cast<int64_t>(c.bytes.size()));
    EXPECT_EQ(reader.SkipToLastLines(c.lines, c.mostBytes), c.skip);
    EXPECT_EQ(reader.Read(1000), c.rest);
    EXPECT_EQ(reader.Read(1000), "");
  }
}

}  // namespace
