#pragma once

#include <QByteArray>
#include <QString>

namespace zemta {

// Zemta's own known-hosts file, in the form OpenSSH writes ("[host]:port
// type key"), which libssh2 reads. Keys are only added on the user's word.
class KnownHosts {
 public:
  explicit KnownHosts(const QString& path) : m_path(path) {}
  const QString& Path() const { return m_path; }

  // Adds the key for the host and port; the file and its folder are made
  // when missing, and only the user may read it.
  bool Trust(const QString& host, int port, const QString& keyType, const QString& keyBase64) const;

  // "SHA256:" and the unpadded base64 of the key's hash, as ssh-keygen -l shows it.
  static QString Fingerprint(const QByteArray& key);
  // The type that a public key blob names first ("ssh-ed25519").
  static QString KeyType(const QByteArray& key);

 private:
  QString m_path;
};

}  // namespace zemta
