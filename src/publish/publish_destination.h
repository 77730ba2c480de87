#pragma once

#include <QString>

namespace zemta {

// Where the generated pages go. Plain FTP is a kind of its own, so that a
// password never travels unencrypted unless the user chose it so.
struct PublishDestination {
  enum class Kind { Sftp, FtpOverTls, PlainFtp, LocalFolder };

  Kind kind = Kind::Sftp;
  QString host;
  int port = 0;  // 0: the protocol's own
  QString user;
  QString remoteFolder;  // an absolute path on the server, or the local folder
  QString keyFile;       // SFTP: a private key instead of a password
  // Certificates of FTP over TLS are checked against the system's store; a
  // CA file named here is trusted besides (a server with a certificate of
  // its own making). The check itself is never turned off.
  QString caFile;

  int EffectivePort() const;
  bool NeedsPassword() const;
  // Names the destination in file names: the same for the same server,
  // user and folder, whatever the key or the password.
  QString Id() const;
};

}  // namespace zemta
