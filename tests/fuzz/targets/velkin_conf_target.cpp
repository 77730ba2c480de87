#include "platform/io/executable_path.h"
#include "platform/text/cp932.h"
#include "settings/generator_config.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

namespace {

constexpr const char* kName = "velkin_conf";

struct Saved {
  std::string bytes;
  int filters = 0;
  int topics = 0;
};

// Loads the file as a model, saves the model over it and reads what was written.
Saved LoadAndSave(const std::string& path) {
  CGeneratorConfig config;
  config.SetConfPath(path);
  config.Load();
  Require(config.Save() == 0, kName, "Save failed");
  return Saved{ReadBytes(path), config.GetFilterCount(), config.GetTopicCount()};
}

void UseOwnDataIni() {
  // No data.ini in the work folder: the model's own ConfPath stays empty.
  static const bool done = [] {
    platform::SetExecutablePathForTesting(WorkFolder() + "zemta");
    return true;
  }();
  (void)done;
}

}  // namespace

void RunVelkinConf(std::string_view input) {
  UseOwnDataIni();
  const std::string path = WorkFolder() + "velkin.conf";
  WriteBytes(path, input);
  const Saved first = LoadAndSave(path);
  // Nothing was changed: every file is written back as it was.
  Require(first.bytes == input, kName,
          "an unchanged model changed the file: " + Printable(input) + " saved as " + Printable(first.bytes));
  const Saved second = LoadAndSave(path);
  Require(second.bytes == first.bytes, kName,
          "the model changed over a save: " + Printable(first.bytes) + " saved as " + Printable(second.bytes));
  Require(second.filters == first.filters && second.topics == first.topics, kName, "entry counts changed");
}

}  // namespace fuzz
