#include "ftps_test_server.h"

#include <QFile>

namespace testsupport {

FtpsTestServer::FtpsTestServer(const std::string& root, const QString& permissions)
    : m_root(root), m_permissions(permissions), m_port(ServerProcess::FreePort()) {}

bool FtpsTestServer::Start() {
  const QStringList arguments{ZEMTA_SOURCE_DIR "/tests/support/ftps_server.py",
                              ServerProcess::ServerPath(QString::fromStdString(m_root)),
                              "zemta",
                              Password(),
                              ServerProcess::ServerPath(QString::fromStdString(m_folder.Path())),
                              ServerProcess::ServerPath(QString::fromStdString(m_folder.File("uploads.log"))),
                              m_permissions,
                              QString::number(m_port)};
  // Debian's interpreter, where the server's packages are.
  return m_process.Start("/usr/bin/python3", arguments) && m_process.WaitUntilListening(m_port);
}

zemta::PublishDestination FtpsTestServer::Destination(const QString& remoteFolder) const {
  zemta::PublishDestination destination;
  destination.kind = zemta::PublishDestination::Kind::FtpOverTls;
  // By name: curl on Windows checks a certificate's DNS names only.
  destination.host = "localhost";
  destination.port = m_port;
  destination.user = "zemta";
  destination.remoteFolder = remoteFolder;
  destination.caFile = QString::fromStdString(m_folder.File("cert.pem"));
  return destination;
}

QStringList FtpsTestServer::Received() const {
  QFile log(QString::fromStdString(m_folder.File("uploads.log")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace testsupport
