#include "platform/io/executable_path.h"
#include "platform/io/text_mode.h"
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

// What a second save writes after loading the first one back: the line forms
// change only a key that starts with "FILTER" (it comes back as a FILTER entry),
// one that starts with "#" (a comment), and a TOPIC entry without a file name
// (the TAB after "TOPIC = " is trimmed away, and the blanks after it).
Saved SecondSave(const Saved& first) {
  const std::vector<std::string> lines = platform::SplitLines(platform::TextModeDecode(first.bytes));
  const size_t keys = lines.size() - static_cast<size_t>(first.filters + first.topics);
  std::string keyLines;
  std::string movedFilters;
  int moved = 0;
  for (size_t i = 0; i < keys; ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("#")) continue;
    if (line.starts_with("FILTER")) {
      movedFilters += "FILTER = " + line.substr(line.find(" = ") + 3) + "\n";
      ++moved;
      continue;
    }
    keyLines += line + "\n";
  }
  std::string rest;
  for (size_t i = keys; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool topic = i >= keys + static_cast<size_t>(first.filters);
    rest += (topic && line.starts_with("TOPIC = \t") ? "TOPIC = " + platform::TrimLeft(line.substr(9)) : line) + "\n";
  }
  return Saved{platform::TextModeEncode(keyLines + movedFilters + rest), first.filters + moved, first.topics};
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
  const Saved second = LoadAndSave(path);
  const Saved expected = SecondSave(first);
  Require(second.bytes == expected.bytes, kName,
          "the model changed over a save: " + Printable(input) + " saved as " + Printable(first.bytes) +
              ", then as " + Printable(second.bytes));
  Require(second.filters == expected.filters && second.topics == expected.topics, kName, "entry counts changed");
}

}  // namespace fuzz
