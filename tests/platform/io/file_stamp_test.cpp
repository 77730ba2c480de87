#include "platform/io/file_stamp.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using Difference = platform::FileStamp::Difference;
namespace fs = std::filesystem;

// What happens to "a.diary" (holding "12345", or nothing) after its stamp is taken.
struct StampCase {
  const char* name;
  bool existsAtStamp;
  std::function<void(const testsupport::TempFolder&)> change;
  Difference expected;
};

void Touch(const testsupport::TempFolder& folder) {
  const fs::path file = folder.File("a.diary");
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
}

TEST(FileStampTest, TellsWhatChangedSinceTheStamp) {
  const StampCase cases[] = {
      {"nothing", true, [](const auto&) {}, Difference::None},
      {"the same bytes written again", true,
       [](const auto& folder) {
         folder.Write("a.diary", "12345");
         Touch(folder);
       },
       Difference::None},
      {"other bytes of the same size", true,
       [](const auto& folder) {
         folder.Write("a.diary", "54321");
         Touch(folder);
       },
       Difference::Changed},
      {"a line appended", true, [](const auto& folder) { folder.Write("a.diary", "12345\r\n"); }, Difference::Changed},
      {"removed", true, [](const auto& folder) { fs::remove(folder.File("a.diary")); }, Difference::Removed},
      {"a folder in its place", true,
       [](const auto& folder) {
         fs::remove(folder.File("a.diary"));
         fs::create_directory(folder.File("a.diary"));
       },
       Difference::Removed},
      {"still no file", false, [](const auto&) {}, Difference::None},
      {"a file where there was none", false, [](const auto& folder) { folder.Write("a.diary", ""); },
       Difference::Changed},
  };
  for (const StampCase& stampCase : cases) {
    testsupport::TempFolder folder;
    if (stampCase.existsAtStamp) folder.Write("a.diary", "12345");
    const platform::FileStamp stamp = platform::FileStamp::Take(folder.File("a.diary"));
    stampCase.change(folder);
    EXPECT_EQ(stamp.Against(folder.File("a.diary")), stampCase.expected) << stampCase.name;
  }
}

}  // namespace
