#include "publish/publish_destination.h"

#include <QCryptographicHash>

namespace zemta {

int PublishDestination::EffectivePort() const {
  if (port > 0) return port;
  switch (kind) {
    case Kind::Sftp:
      return 22;
    case Kind::FtpOverTls:
    case Kind::PlainFtp:
      return 21;
    case Kind::LocalFolder:
      return 0;
  }
  return 0;
}

bool PublishDestination::NeedsPassword() const {
  if (kind == Kind::LocalFolder) return false;
  return kind != Kind::Sftp || keyFile.isEmpty();
}

QString PublishDestination::Id() const {
  const QString spelled =
      QString("%1\n%2\n%3\n%4\n%5").arg(int(kind)).arg(host.toLower()).arg(EffectivePort()).arg(user).arg(remoteFolder);
  return QString::fromLatin1(QCryptographicHash::hash(spelled.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

}  // namespace zemta
