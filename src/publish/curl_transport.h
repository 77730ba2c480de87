#pragma once

#include "publish/publish_destination.h"
#include "publish/publish_transport.h"

#include <memory>

namespace zemta {

// SFTP, FTP over TLS and plain FTP through libcurl, on one connection that
// each request reuses. SFTP checks the server's key against Zemta's own
// known-hosts file and never adds to it; an unknown or changed key fails the
// request with the key's fingerprint or the file's path.
class CurlTransport : public PublishTransport {
 public:
  CurlTransport(const PublishDestination& destination, const QString& password, const QString& knownHostsFile);
  ~CurlTransport() override;

  PublishFailure List(QStringList& names) override;
  PublishFailure Fetch(const QString& path, qint64 limit, QByteArray& bytes, bool& found) override;
  PublishFailure Send(const QString& localFile, const QString& path) override;
  PublishFailure Remove(const QString& path) override;

 private:
  struct Session;
  PublishFailure ListFolder(const QString& absolute, QStringList& names);
  std::unique_ptr<Session> m_session;
};

}  // namespace zemta
