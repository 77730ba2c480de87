#pragma once

#include "publish/published_file.h"

#include <QFile>
#include <QString>

#include <map>

namespace zemta {

// What Zemta last published to one destination, kept in a file of its own in
// the per-user data folder. Each change is appended as one JSON line and
// flushed at once, so a publish that is stopped or killed leaves a manifest
// that names every file that reached the server, and nothing else; a torn
// last line is ignored. Compact() writes the entries anew when the run ends.
class PublishManifest {
 public:
  explicit PublishManifest(const QString& path);

  // false when there was no manifest yet: nothing was published there.
  bool Exists() const { return m_existed; }
  const std::map<QString, PublishedFile>& Entries() const { return m_entries; }
  const QString& Path() const { return m_path; }

  bool Record(const PublishedFile& file);
  bool Forget(const QString& path);
  // Replaces the file by its entries alone (through a temporary file), when
  // anything was appended.
  bool Compact();

 private:
  void Load();
  bool Append(const QByteArray& line);

  QString m_path;
  bool m_existed = false;
  std::map<QString, PublishedFile> m_entries;
  QFile m_journal;
};

}  // namespace zemta
