#pragma once

#include "publish/publish_transport.h"

namespace zemta {

// A local folder as destination: a mounted share, or the working copy of a
// repository that something else pushes.
class FolderTransport : public PublishTransport {
 public:
  explicit FolderTransport(const QString& folder);

  PublishFailure List(QStringList& names) override;
  PublishFailure Fetch(const QString& path, qint64 limit, QByteArray& bytes, bool& found) override;
  PublishFailure Send(const QString& localFile, const QString& path) override;
  PublishFailure Remove(const QString& path) override;

 private:
  QString m_folder;
};

}  // namespace zemta
