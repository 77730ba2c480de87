#include "sftp_test_server.h"

#include <QCryptographicHash>
#include <QFile>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace testsupport {

namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

#ifdef _WIN32
// Wine names the user that runs it, the one the Linux server sees.
QString UserName() { return qEnvironmentVariable("USERNAME"); }
#else
QString UserName() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }
#endif

// "type key" of a .pub file, without its comment.
QString TypeAndKey(const QString& pubFile) { return ReadText(pubFile).section(' ', 0, 1); }

}  // namespace

SftpTestServer::SftpTestServer(Access access) : m_access(access), m_port(ServerProcess::FreePort()) {}

bool SftpTestServer::Start() {
  QStringList arguments{ZEMTA_SOURCE_DIR "/tests/support/sftp_test_server.sh",
                        ServerProcess::ServerPath(QString::fromStdString(m_folder.Path())), QString::number(m_port)};
  if (m_access == Access::ReadOnly) arguments << "-R";
  return m_process.Start("/bin/sh", arguments) && m_process.WaitUntilListening(m_port);
}

QString SftpTestServer::Failure() {
  return ReadText(QString::fromStdString(m_folder.File("sshd.log"))) + QString::fromLocal8Bit(m_process.Output());
}

zemta::PublishDestination SftpTestServer::Destination(const QString& remoteFolder) const {
  zemta::PublishDestination destination;
  destination.kind = zemta::PublishDestination::Kind::Sftp;
  destination.host = "127.0.0.1";
  destination.port = m_port;
  destination.user = UserName();
  destination.remoteFolder = ServerProcess::ServerPath(remoteFolder);
  destination.keyFile = ClientKey();
  return destination;
}

QString SftpTestServer::ClientKey() const { return QString::fromStdString(m_folder.File("client_key")); }

QString SftpTestServer::KnownHostsLine() const {
  return QString("[127.0.0.1]:%1 %2\n")
      .arg(m_port)
      .arg(TypeAndKey(QString::fromStdString(m_folder.File("host_key.pub"))));
}

QString SftpTestServer::OtherKnownHostsLine() const {
  return QString("[127.0.0.1]:%1 %2\n")
      .arg(m_port)
      .arg(TypeAndKey(QString::fromStdString(m_folder.File("other_host_key.pub"))));
}

QString SftpTestServer::HostKeyFingerprint() const {
  // As ssh-keygen -l shows it: the key's bytes hashed, in base64 without its padding.
  const QString key = TypeAndKey(QString::fromStdString(m_folder.File("host_key.pub"))).section(' ', 1, 1);
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromBase64(key.toLatin1()), QCryptographicHash::Sha256);
  return "SHA256:" + QString::fromLatin1(hash.toBase64(QByteArray::OmitTrailingEquals));
}

int SftpTestServer::FilesWritten() const {
  // An open that fails (its folder not made yet) is logged too: only the
  // files opened for writing and then closed count.
  const QString log = ReadText(QString::fromStdString(m_folder.File("sftp.log")));
  QStringList openForWriting;
  int count = 0;
  for (const QString& line : log.split('\n')) {
    const QString name = line.section('"', 1, 1);
    if (line.startsWith("open \"") && line.contains("flags WRITE")) openForWriting << name;
    if (line.startsWith("close \"") && openForWriting.removeOne(name)) ++count;
  }
  return count;
}

}  // namespace testsupport
