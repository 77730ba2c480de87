#pragma once

#include <QString>

namespace zemta {

// Why a connection, a check or a publish failed. The engine names the cause
// and no more: the window layer words it for the user.
enum class PublishErrorKind {
  None,
  HostNotFound,          // the name does not resolve
  Refused,               // nothing listens on that port
  WrongPassword,         // the server refused the user, the password or the key
  HostKeyUnknown,        // first connection: the key is not in the known hosts yet
  HostKeyChanged,        // the server shows another key than the known hosts hold
  CertificateUntrusted,  // the TLS certificate does not check out
  TlsUnavailable,        // the FTP server offers no TLS
  NoSuchFolder,          // the remote folder is not there
  AccessDenied,          // the server does not let this user read or write there
  ConnectionLost,        // the connection broke or timed out
  LocalReadFailed,       // a file of the output folder could not be read
  ManifestWriteFailed,   // what was published could not be recorded
  NoPassword,            // the user gave none
  Stopped,               // the caller asked to stop
  Other,
};

// The kind's name in the code ("HostKeyChanged"), for logs and test output.
const char* PublishErrorKindName(PublishErrorKind kind);

struct PublishFailure {
  PublishErrorKind kind = PublishErrorKind::None;
  QString path;  // the file concerned; for host keys, the known-hosts file to edit
  // The library's own account, for the log (never holds a password).
  QString detail;
  // HostKeyUnknown: the server's key, to show ("SHA256:...") and to trust.
  QString fingerprint;
  QString keyType;    // "ssh-ed25519"
  QString keyBase64;  // the key as the known-hosts file spells it

  bool ok() const { return kind == PublishErrorKind::None; }
};

}  // namespace zemta
