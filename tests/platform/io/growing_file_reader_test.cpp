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

}  // namespace
