#pragma once

#include "server_process.h"
#include "temp_folder.h"

#include "publish/publish_destination.h"

#include <QString>

namespace testsupport {

// An OpenSSH server of the test's own on 127.0.0.1 (sftp_test_server.sh): a
// host key and a client key as the one authorized key, made by the first
// Start, this user, on a free port. Its SFTP server's log counts the files
// written.
class SftpTestServer {
 public:
  enum class Access { ReadWrite, ReadOnly };
  explicit SftpTestServer(Access access = Access::ReadWrite);

  // Starts (again, after Kill, on the same port); false with the log in Failure().
  bool Start();
  void Kill() { m_process.Kill(); }
  QString Failure();

  // A destination on this server that logs in with the client key.
  zemta::PublishDestination Destination(const QString& remoteFolder) const;
  // The known-hosts line for this server's key, or for a key of another server.
  QString KnownHostsLine() const;
  QString OtherKnownHostsLine() const;
  // The host key's fingerprint as ssh-keygen shows it ("SHA256:...").
  QString HostKeyFingerprint() const;
  // The files the server wrote and closed since it was made.
  int FilesWritten() const;
  int Port() const { return m_port; }
  QString ClientKey() const;

 private:
  TempFolder m_folder;
  Access m_access;
  int m_port = 0;
  ServerProcess m_process;
};

}  // namespace testsupport
