// Every saved input of every fuzz target (tests/fuzz/<target>/) runs through the
// target's body, so a finding once mended stays mended.
#include "tests/fuzz/fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

}  // namespace fuzz

namespace {

struct PropertyBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Throw(const std::string& message) { throw PropertyBroken(message); }

std::vector<std::filesystem::path> SavedInputs(const std::string& target) {
  std::vector<std::filesystem::path> inputs;
  for (const auto& item : std::filesystem::directory_iterator(std::string(ZEMTA_SOURCE_DIR) + "/tests/fuzz/" + target)) {
    if (item.is_regular_file()) inputs.push_back(item.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

class FuzzReplay : public testing::TestWithParam<fuzz::Target> {
 protected:
  void SetUp() override { fuzz::SetFailureHandler(Throw); }
};

TEST_P(FuzzReplay, EverySavedInputKeepsTheProperty) {
  const std::vector<std::filesystem::path> inputs = SavedInputs(GetParam().name);
  ASSERT_FALSE(inputs.empty());
  for (const std::filesystem::path& input : inputs) {
    try {
      GetParam().run(fuzz::ReadBytes(input.string()));
    } catch (const PropertyBroken& broken) {
      ADD_FAILURE() << input.filename().string() << ": " << broken.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(fuzz::AllTargets()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) { return std::string(info.param.name); });

}  // namespace
