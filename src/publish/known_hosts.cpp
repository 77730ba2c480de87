#include "publish/known_hosts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zemta {

bool KnownHosts::Trust(const QString& host, int port, const QString& keyType, const QString& keyBase64) const {
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  QFile file(m_path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  const QString name = port == 22 ? host : QString("[%1]:%2").arg(host).arg(port);
  const QByteArray line = (name + " " + keyType + " " + keyBase64 + "\n").toUtf8();
  return file.write(line) == line.size() && file.flush();
}

QString KnownHosts::Fingerprint(const QByteArray& key) {
  QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toBase64();
  while (hash.endsWith('=')) hash.chop(1);
  return "SHA256:" + QString::fromLatin1(hash);
}

QString KnownHosts::KeyType(const QByteArray& key) {
  if (key.size() < 4) return {};
  const auto* bytes = reinterpret_cast<const unsigned char*>(key.constData());
  const quint32 length = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
  if (length > quint32(key.size() - 4)) return {};
  return QString::fromLatin1(key.mid(4, qsizetype(length)));
}

}  // namespace zemta
