#pragma once

#include "server_process.h"
#include "temp_folder.h"

#include "publish/publish_destination.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// An FTP server with explicit TLS on 127.0.0.1 (pyftpdlib), serving a folder
// to one user on a free port with a certificate of its own making for
// localhost, which the destination trusts through its CA file. It counts the
// files it received.
class FtpsTestServer {
 public:
  // permissions in pyftpdlib's letters: "elr" reads only.
  FtpsTestServer(const std::string& root, const QString& permissions = "elradfmwMT");

  // Starts (again, after Kill, on the same port).
  bool Start();
  void Kill() { m_process.Kill(); }
  QString Failure() const { return QString::fromLocal8Bit(m_process.Output()); }

  zemta::PublishDestination Destination(const QString& remoteFolder) const;
  static QString Password() { return "kuro-neko 42"; }
  // The files received since the server was made, by their paths below the root.
  QStringList Received() const;

 private:
  std::string m_root;
  QString m_permissions;
  TempFolder m_folder;
  int m_port;
  ServerProcess m_process;
};

}  // namespace testsupport
