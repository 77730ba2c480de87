#pragma once

#include "publish/published_file.h"

#include <QString>

#include <atomic>
#include <vector>

namespace zemta {

struct OutputFolderScan {
  std::vector<PublishedFile> files;  // in path order
  QString unreadable;                // the first file that could not be read
};

// Every plain file below the folder, with its size and content hash; hidden
// files too (".htaccess" belongs to a site). Symbolic links are followed as
// the web server would.
OutputFolderScan ScanOutputFolder(const QString& folder);

// The SHA-256 (hex) of the file's bytes; empty when it cannot be read.
QByteArray HashOfFile(const QString& path);
QByteArray HashOfBytes(const QByteArray& bytes);

}  // namespace zemta
