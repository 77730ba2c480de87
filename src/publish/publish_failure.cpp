#include "publish/publish_failure.h"

namespace zemta {

const char* PublishErrorKindName(PublishErrorKind kind) {
  switch (kind) {
    case PublishErrorKind::None:
      return "None";
    case PublishErrorKind::HostNotFound:
      return "HostNotFound";
    case PublishErrorKind::Refused:
      return "Refused";
    case PublishErrorKind::WrongPassword:
      return "WrongPassword";
    case PublishErrorKind::HostKeyUnknown:
      return "HostKeyUnknown";
    case PublishErrorKind::HostKeyChanged:
      return "HostKeyChanged";
    case PublishErrorKind::CertificateUntrusted:
      return "CertificateUntrusted";
    case PublishErrorKind::TlsUnavailable:
      return "TlsUnavailable";
    case PublishErrorKind::NoSuchFolder:
      return "NoSuchFolder";
    case PublishErrorKind::AccessDenied:
      return "AccessDenied";
    case PublishErrorKind::ConnectionLost:
      return "ConnectionLost";
    case PublishErrorKind::LocalReadFailed:
      return "LocalReadFailed";
    case PublishErrorKind::ManifestWriteFailed:
      return "ManifestWriteFailed";
    case PublishErrorKind::NoPassword:
      return "NoPassword";
    case PublishErrorKind::Stopped:
      return "Stopped";
    case PublishErrorKind::Other:
      return "Other";
  }
  return "Other";
}

}  // namespace zemta
