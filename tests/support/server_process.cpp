#include "server_process.h"

#include <QDir>
#include <QFile>
#include <QThread>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <vector>

namespace testsupport {

namespace {

constexpr int kStartBoundMs = 15000;
constexpr int kPollMs = 20;

#ifdef _WIN32
// Winsock answers nothing until it is started, once per process.
int OpenSocket() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started ? int(::socket(AF_INET, SOCK_STREAM, 0)) : -1;
}
void CloseSocket(int socket) { ::closesocket(SOCKET(socket)); }
#else
int OpenSocket() { return ::socket(AF_INET, SOCK_STREAM, 0); }
void CloseSocket(int socket) { ::close(socket); }
#endif

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool Accepts(int port) {
  const int socket = OpenSocket();
  const sockaddr_in address = Loopback(port);
  const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  CloseSocket(socket);
  return connected;
}

#ifndef _WIN32
// The processes whose parent is pid, read from /proc.
std::vector<qint64> ChildrenOf(qint64 pid) {
  std::vector<qint64> children;
  for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 candidate = name.toLongLong(&number);
    if (!number) continue;
    QFile stat("/proc/" + name + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold blanks, the last ")" ends it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toLongLong() == pid) children.push_back(candidate);
  }
  return children;
}

void KillTree(qint64 pid) {
  ::kill(pid_t(pid), SIGSTOP);  // forks no more while its children are found
  for (const qint64 child : ChildrenOf(pid)) KillTree(child);
  ::kill(pid_t(pid), SIGKILL);
}
#endif

}  // namespace

bool ServerProcess::Start(const QString& program, const QStringList& arguments) {
  m_process.start(program, arguments);
  return m_process.waitForStarted(kStartBoundMs);
}

QByteArray ServerProcess::FirstLine() {
  for (int waited = 0; !m_process.canReadLine() && waited < kStartBoundMs; waited += kPollMs)
    if (!m_process.waitForReadyRead(kPollMs) && m_process.state() == QProcess::NotRunning) break;
  return m_process.readLine().trimmed();
}

bool ServerProcess::WaitUntilListening(int port) {
  for (int waited = 0; waited < kStartBoundMs; waited += kPollMs) {
    if (Accepts(port)) return true;
    if (m_process.state() == QProcess::NotRunning) return false;
    QThread::msleep(kPollMs);
  }
  return false;
}

void ServerProcess::Kill() {
  if (m_process.state() == QProcess::NotRunning) return;
#ifdef _WIN32
  m_process.kill();  // TerminateProcess: Windows servers fork no children
#else
  KillTree(m_process.processId());
#endif
  m_process.waitForFinished(kStartBoundMs);
}

int ServerProcess::FreePort() {
  const int socket = OpenSocket();
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  CloseSocket(socket);
  return ntohs(address.sin_port);
}

}  // namespace testsupport
