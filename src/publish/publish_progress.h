#pragma once

#include <QString>

namespace zemta {

struct PublishProgress {
  int filesDone = 0;
  int filesTotal = 0;
  qint64 bytesDone = 0;
  qint64 bytesTotal = 0;
  QString currentFile;  // the file being sent; empty once it is on the server
};

}  // namespace zemta
