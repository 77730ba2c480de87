#include "server_process.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace testsupport {

namespace {

constexpr int kStartBoundMs = 15000;
constexpr int kPollMs = 20;

#ifdef _WIN32
using NativeSocket = SOCKET;
constexpr int kShutdownSending = SD_SEND;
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
using NativeSocket = int;
constexpr int kShutdownSending = SHUT_WR;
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

// A connection to the port, or -1 when nothing accepts there.
int Connect(int port) {
  const int socket = OpenSocket();
  const sockaddr_in address = Loopback(port);
  if (::connect(NativeSocket(socket), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
  CloseSocket(socket);
  return -1;
}

bool Accepts(int port) {
  const int socket = Connect(port);
  if (socket >= 0) CloseSocket(socket);
  return socket >= 0;
}

// The server's end never writes: readable means closed.
bool ClosedWithin(int socket, int ms) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(NativeSocket(socket), &readable);
  timeval bound{ms / 1000, (ms % 1000) * 1000};
  return ::select(socket + 1, &readable, nullptr, nullptr, &bound) > 0;
}

}  // namespace

bool ServerProcess::Start(const QString& program, const QStringList& arguments) {
  Kill();
  const int controlPort = FreePort();
  const QStringList wrapper{ZEMTA_SOURCE_DIR "/tests/support/server_process.py", QString::number(controlPort),
                            ServerPath(QString::fromStdString(m_folder.File("output.log"))), program};
  // Debian's interpreter; detached, since under wine its end is never seen.
  if (!QProcess::startDetached("/usr/bin/python3", wrapper + arguments)) return false;
  for (int waited = 0; waited < kStartBoundMs; waited += kPollMs) {
    m_control = Connect(controlPort);
    if (m_control >= 0) return true;
    QThread::msleep(kPollMs);
  }
  return false;
}

bool ServerProcess::WaitUntilListening(int port) {
  for (int waited = 0; waited < kStartBoundMs; waited += kPollMs) {
    if (Accepts(port)) return true;
    if (m_control < 0 || ClosedWithin(m_control, kPollMs)) return false;
  }
  return false;
}

void ServerProcess::Kill() {
  if (m_control < 0) return;
  ::shutdown(NativeSocket(m_control), kShutdownSending);
  ClosedWithin(m_control, kStartBoundMs);
  CloseSocket(m_control);
  m_control = -1;
}

QByteArray ServerProcess::Output() const {
  QFile log(QString::fromStdString(m_folder.File("output.log")));
  return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

int ServerProcess::FreePort() {
  const int socket = OpenSocket();
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  ::bind(NativeSocket(socket), reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(NativeSocket(socket), reinterpret_cast<sockaddr*>(&address), &length);
  CloseSocket(socket);
  return ntohs(address.sin_port);
}

QString ServerProcess::ServerPath(const QString& path) {
#ifdef _WIN32
  // Wine's own export, what its winepath -u calls, without a process; Windows
  // itself has none (nor Linux servers).
  using UnixName = char*(CDECL*)(const wchar_t*);
  static const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* name = unixName ? unixName(reinterpret_cast<const wchar_t*>(path.utf16())) : nullptr;
  if (!name) return path;
  const QString unixPath = QString::fromUtf8(name);
  HeapFree(GetProcessHeap(), 0, name);
  return unixPath;
#else
  return path;
#endif
}

}  // namespace testsupport
