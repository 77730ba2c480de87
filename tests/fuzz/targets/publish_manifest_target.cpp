#include "publish/publish_manifest.h"
#include "tests/fuzz/fuzz_targets.h"

#include <QFile>

#include <map>

namespace fuzz {

namespace {

constexpr const char* kName = "publish_manifest";

std::map<QString, std::pair<qint64, QByteArray>> Contents(const zemta::PublishManifest& manifest) {
  std::map<QString, std::pair<qint64, QByteArray>> contents;
  for (const auto& [path, file] : manifest.Entries()) contents[path] = {file.size, file.sha256};
  return contents;
}

}  // namespace

// Any manifest file reads without failing, each entry under its own path; a
// file recorded after it counts, and the compacted file reads back as the
// entries were in memory.
void RunPublishManifest(std::string_view input) {
  const std::string path = WorkFolder() + "publish.manifest";
  WriteBytes(path, input);
  const QString file = QString::fromStdString(path);
  zemta::PublishManifest manifest(file);
  for (const auto& [key, entry] : manifest.Entries())
    Require(!key.isEmpty() && key == entry.path, kName, "an entry under another path: " + Printable(input));
  Require(manifest.Record({"index.html", 4, "ab"}), kName, "the record was not appended");
  Require(Contents(zemta::PublishManifest(file)) == Contents(manifest), kName,
          "the appended record did not read back: " + Printable(input));
  Require(manifest.Compact(), kName, "the manifest was not compacted");
  Require(Contents(zemta::PublishManifest(file)) == Contents(manifest), kName,
          "the compacted manifest reads back otherwise: " + Printable(input));
}

}  // namespace fuzz
