#include "tests/fuzz/fuzz_targets.h"
#include "util/path_splitter.h"

namespace fuzz {

namespace {

constexpr const char* kName = "path_splitter";

// No part is cut in a path this short, so the parts join back to it.
constexpr size_t kUncut = 255;

}  // namespace

void RunPathSplitter(std::string_view input) {
  const CString path(input);
  CPathSplitter splitter;
  const CString directory = splitter.GetDirectory(path);
  const CString fileName = splitter.GetFileName(path);
  const CString extension = splitter.GetExtension(path);
  const CString stem = splitter.RemoveExtension(path);
  const CString unquoted = splitter.RemoveDoubleQuotes(path);
  Require(extension.empty() || extension[0] == '.', kName, "extension without its dot: " + Printable(path));
  Require(unquoted.size() <= path.size(), kName, "removing quotes made the text longer");
  if (path.size() > kUncut) return;
  Require(directory + fileName == path, kName, "folder and file name do not join back: " + Printable(path));
  Require(stem + extension == path, kName, "stem and extension do not join back: " + Printable(path));
}

}  // namespace fuzz
