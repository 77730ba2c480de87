#include "sftp_test_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace testsupport {

namespace {

bool MakeKey(const QString& path) {
  return QProcess::execute("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", path}) == 0;
}

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

#ifdef _WIN32
// Wine names the user that runs it, the one the Linux server sees.
QString UserName() { return qEnvironmentVariable("USERNAME"); }
bool RunAsRoot() { return UserName() == "root"; }
#else
QString UserName() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }
bool RunAsRoot() { return getuid() == 0; }
#endif

// "type key" of a .pub file, without its comment.
QString TypeAndKey(const QString& pubFile) { return ReadText(pubFile).section(' ', 0, 1); }

}  // namespace

SftpTestServer::SftpTestServer(Access access) : m_access(access), m_port(ServerProcess::FreePort()) {
  const QString dir = QString::fromStdString(m_folder.Path());
  MakeKey(dir + "host_key");
  MakeKey(dir + "other_host_key");
  MakeKey(dir + "client_key");
  QFile::copy(dir + "client_key.pub", dir + "authorized_keys");
  // Run as root, the server wants its privilege separation folder.
  if (RunAsRoot()) QDir().mkpath("/run/sshd");
}

bool SftpTestServer::Start() {
  const QString dir = QString::fromStdString(m_folder.Path());
  // Debian's SFTP server, started through the user's shell, logs each open to a file of the test's.
  const QString sftp = QString("/usr/lib/openssh/sftp-server -e -l INFO%1 2>>%2sftp.log")
                           .arg(m_access == Access::ReadOnly ? " -R" : "", dir);
  m_folder.Write("sshd_config", QString("Port %1\n"
                                        "ListenAddress 127.0.0.1\n"
                                        "HostKey %2host_key\n"
                                        "PidFile none\n"
                                        "AuthorizedKeysFile %2authorized_keys\n"
                                        "StrictModes no\n"
                                        "UsePAM no\n"
                                        "PasswordAuthentication no\n"
                                        "KbdInteractiveAuthentication no\n"
                                        "PermitRootLogin prohibit-password\n"
                                        "LogLevel INFO\n"
                                        "Subsystem sftp %3\n")
                                    .arg(m_port)
                                    .arg(dir, sftp)
                                    .toStdString());
  return m_process.Start("/usr/sbin/sshd", {"-D", "-f", dir + "sshd_config", "-E", dir + "sshd.log"}) &&
         m_process.WaitUntilListening(m_port);
}

QString SftpTestServer::Failure() {
  return ReadText(QString::fromStdString(m_folder.File("sshd.log"))) + QString::fromLocal8Bit(m_process.ErrorOutput());
}

zemta::PublishDestination SftpTestServer::Destination(const QString& remoteFolder) const {
  zemta::PublishDestination destination;
  destination.kind = zemta::PublishDestination::Kind::Sftp;
  destination.host = "127.0.0.1";
  destination.port = m_port;
  destination.user = UserName();
  destination.remoteFolder = remoteFolder;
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
  QProcess keygen;
  keygen.start("ssh-keygen", {"-l", "-E", "sha256", "-f", QString::fromStdString(m_folder.File("host_key.pub"))});
  keygen.waitForFinished();
  return QString::fromUtf8(keygen.readAllStandardOutput()).section(' ', 1, 1);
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
