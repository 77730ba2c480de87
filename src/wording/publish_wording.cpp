#include "wording/publish_wording.h"

#include "res/messages.h"

namespace zemta {

QString PublishFailureText(const PublishFailure& failure, const PublishDestination& destination) {
  const QString host = destination.host;
  switch (failure.kind) {
    case PublishErrorKind::None:
      return QString();
    case PublishErrorKind::HostNotFound:
      return res::Message(res::MessageId::PublishHostNotFound).arg(host);
    case PublishErrorKind::Refused:
      return res::Message(res::MessageId::PublishRefused).arg(host).arg(destination.EffectivePort());
    case PublishErrorKind::WrongPassword:
      return res::Message(res::MessageId::PublishWrongPassword).arg(destination.user);
    case PublishErrorKind::HostKeyUnknown:
      return res::Message(res::MessageId::PublishHostKeyUnknown).arg(host, failure.fingerprint);
    case PublishErrorKind::HostKeyChanged:
      return res::Message(res::MessageId::PublishHostKeyChanged).arg(host, failure.path);
    case PublishErrorKind::CertificateUntrusted:
      return res::Message(res::MessageId::PublishCertificateUntrusted).arg(host);
    case PublishErrorKind::TlsUnavailable:
      return res::Message(res::MessageId::PublishTlsUnavailable).arg(host);
    case PublishErrorKind::NoSuchFolder:
      return res::Message(res::MessageId::PublishNoSuchFolder).arg(destination.remoteFolder);
    case PublishErrorKind::AccessDenied:
      return res::Message(res::MessageId::PublishAccessDenied).arg(failure.path);
    case PublishErrorKind::ConnectionLost:
      return res::Message(res::MessageId::PublishConnectionLost).arg(host);
    case PublishErrorKind::LocalReadFailed:
      return res::Message(res::MessageId::PublishLocalReadFailed).arg(failure.path);
    case PublishErrorKind::ManifestWriteFailed:
      return res::Message(res::MessageId::PublishManifestWriteFailed).arg(failure.path);
    case PublishErrorKind::NoPassword:
      return res::Message(res::MessageId::PublishNoPassword);
    case PublishErrorKind::Stopped:
      return res::Message(res::MessageId::PublishStopped);
    case PublishErrorKind::Other:
      return res::Message(res::MessageId::PublishOther).arg(host, failure.detail);
  }
  return QString();
}

QString PublishCheckText(const PublishFailure& failure, const PublishDestination& destination,
                         const QStringList& names) {
  if (!failure.ok()) return PublishFailureText(failure, destination);
  if (names.isEmpty()) return res::Message(res::MessageId::PublishCheckEmpty).arg(destination.remoteFolder);
  return res::Message(res::MessageId::PublishCheckFound)
      .arg(destination.remoteFolder)
      .arg(names.size());
}

QString PublishHostKeyQuestion(const PublishFailure& unknown, const PublishDestination& destination) {
  return res::Message(res::MessageId::PublishHostKeyQuestion).arg(destination.host, unknown.fingerprint);
}

QStringList PublishHostKeyAnswers() {
  return {res::Message(res::MessageId::PublishTrustYes), res::Message(res::MessageId::PublishTrustNo)};
}

}  // namespace zemta
