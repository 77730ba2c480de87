#include "ftps_test_server.h"

#include <QFile>

namespace testsupport {

FtpsTestServer::FtpsTestServer(const std::string& root, const QString& permissions)
    : m_root(root), m_permissions(permissions) {}

bool FtpsTestServer::Start() {
  QStringList arguments{ZEMTA_SOURCE_DIR "/tests/support/ftps_server.py",
                        QString::fromStdString(m_root),
                        "zemta",
                        Password(),
                        QString::fromStdString(m_folder.Path()),
                        QString::fromStdString(m_folder.File("uploads.log")),
                        m_permissions};
  if (m_port) arguments << QString::number(m_port);
  // Debian's interpreter, where the server's packages are.
  if (!m_process.Start("/usr/bin/python3", arguments)) return false;
  m_port = m_process.FirstLine().toInt();
  return m_port > 0 && m_process.WaitUntilListening(m_port);
}

zemta::PublishDestination FtpsTestServer::Destination(const QString& remoteFolder) const {
  zemta::PublishDestination destination;
  destination.kind = zemta::PublishDestination::Kind::FtpOverTls;
  destination.host = "127.0.0.1";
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
