#pragma once

#include <QByteArray>
#include <QString>

namespace zemta {

// One file as published: its path below the output folder ("2024/11/a.html",
// "/" separators), its size and the SHA-256 of its bytes.
struct PublishedFile {
  QString path;
  qint64 size = 0;
  QByteArray sha256;  // hex

  bool SameContent(const PublishedFile& other) const { return size == other.size && sha256 == other.sha256; }
};

}  // namespace zemta
