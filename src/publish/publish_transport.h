#pragma once

#include "publish/publish_failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zemta {

// The operations a publish needs of a destination, on paths relative to its
// remote folder ("/" separators). A transport is used from one thread.
class PublishTransport {
 public:
  virtual ~PublishTransport() = default;

  // The names in the remote folder itself.
  virtual PublishFailure List(QStringList& names) = 0;
  // The file's bytes, at most limit + 1 of them (more tells that it differs
  // from a file of limit bytes). A missing file is no failure: found turns
  // false.
  virtual PublishFailure Fetch(const QString& path, qint64 limit, QByteArray& bytes, bool& found) = 0;
  // Sends the local file to a temporary name beside its place and renames
  // it over the old file, so that a reader never sees a half-written file.
  // Missing folders are made.
  virtual PublishFailure Send(const QString& localFile, const QString& path) = 0;
  // A file that is gone already counts as removed.
  virtual PublishFailure Remove(const QString& path) = 0;
};

// The temporary name a file is sent under, beside its place.
QString TemporaryNameFor(const QString& path);

}  // namespace zemta
