#include "tests/fuzz/fuzz_targets.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fuzz {

namespace {

void PrintAndAbort(const std::string& message) {
  std::fprintf(stderr, "fuzz property broken: %s\n", message.c_str());
  std::abort();
}

FailureHandler g_handler = PrintAndAbort;

}  // namespace

const std::vector<Target>& AllTargets() {
  static const std::vector<Target> targets = {
      {"cp932_codec", RunCp932Codec},       {"ini_file", RunIniFile},
      {"velkin_conf", RunVelkinConf},       {"path_splitter", RunPathSplitter},
      {"diary_entry_path", RunDiaryEntryPath}, {"entry_text", RunEntryText},
      {"output_line", RunOutputLine},       {"text_matcher", RunTextMatcher},
      {"publish_manifest", RunPublishManifest},
  };
  return targets;
}

void SetFailureHandler(FailureHandler handler) { g_handler = handler; }

void Require(bool condition, const char* target, const std::string& what) {
  if (!condition) g_handler(std::string(target) + ": " + what);
}

const std::string& WorkFolder() {
  static const QTemporaryDir folder(QDir::tempPath() + "/zemta-fuzz-XXXXXX");
  static const std::string path = folder.path().toStdString() + "/";
  return path;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      text.push_back(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      text += escape;
    }
  }
  return text;
}

}  // namespace fuzz
