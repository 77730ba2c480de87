#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// A server that a test starts on 127.0.0.1 and ends: killed with every
// process it forked (an SSH server serves each connection from a child).
class ServerProcess {
 public:
  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() { Kill(); }

  // Starts the program; false when it does not start.
  bool Start(const QString& program, const QStringList& arguments);
  // The first line the server writes to its standard output, within a bound.
  QByteArray FirstLine();
  // Waits, within a bound, until something accepts connections on the port.
  bool WaitUntilListening(int port);
  // Kills the server and its children at once, as a crash or a pulled cable would.
  void Kill();
  QByteArray ErrorOutput() { return m_process.readAllStandardError(); }

  // A port nothing listens on now.
  static int FreePort();

 private:
  QProcess m_process;
};

}  // namespace testsupport
