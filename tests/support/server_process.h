#pragma once

#include "temp_folder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// A Linux server that a test starts on 127.0.0.1 and ends: killed with every
// process it forked (an SSH server serves each connection from a child). It
// runs under tests/support/server_process.py, held by one connection: under
// wine a Windows test gets neither the exit nor the output of a Linux program,
// nor can it end one.
class ServerProcess {
 public:
  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() { Kill(); }

  // Starts the program (a Linux path); false when it does not start.
  bool Start(const QString& program, const QStringList& arguments);
  // Waits, within a bound, until something accepts connections on the port;
  // false at once when the server ended.
  bool WaitUntilListening(int port);
  // Kills the server and its children at once, as a crash or a pulled cable
  // would, and returns when they are gone.
  void Kill();
  // What the server wrote to its standard output and error.
  QByteArray Output() const;

  // A port nothing listens on now.
  static int FreePort();
  // The name by which a Linux program sees a file of the test's: under wine
  // the Unix name of the Windows one, elsewhere the same.
  static QString ServerPath(const QString& path);

 private:
  TempFolder m_folder;
  int m_control = -1;  // the connection that holds the server
};

}  // namespace testsupport
