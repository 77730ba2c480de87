#include "res/publish_messages.h"

namespace res {

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QString PublishFailureText(const zemta::PublishFailure& failure, const zemta::PublishDestination& destination) {
  using zemta::PublishErrorKind;
  const QString host = destination.host;
  switch (failure.kind) {
    case PublishErrorKind::None:
      return QString();
    case PublishErrorKind::HostNotFound:
      return Utf8("ホスト「%1」が見つかりません。").arg(host);
    case PublishErrorKind::Refused:
      return Utf8("%1 のポート %2 は接続を受け付けませんでした。").arg(host).arg(destination.EffectivePort());
    case PublishErrorKind::WrongPassword:
      return Utf8("ユーザー名「%1」のパスワードまたは鍵が違うため、ログインできませんでした。").arg(destination.user);
    case PublishErrorKind::HostKeyUnknown:
      return Utf8("%1 の鍵 (%2) はまだ信頼されていません。").arg(host, failure.fingerprint);
    case PublishErrorKind::HostKeyChanged:
      return Utf8(
                 "%1 の鍵が前回と違うため接続をやめました (鍵の変更が正しいときは %2 "
                 "からこのサーバの行を消してください)。")
          .arg(host, failure.path);
    case PublishErrorKind::CertificateUntrusted:
      return Utf8("%1 の証明書を確かめられないため、接続をやめました。").arg(host);
    case PublishErrorKind::TlsUnavailable:
      return Utf8("%1 は TLS で暗号化した接続を受け付けないため、接続をやめました。").arg(host);
    case PublishErrorKind::NoSuchFolder:
      return Utf8("公開先のフォルダ「%1」がサーバにありません。").arg(destination.remoteFolder);
    case PublishErrorKind::AccessDenied:
      return Utf8("「%1」を読み書きする権限がサーバで認められていません。").arg(failure.path);
    case PublishErrorKind::ConnectionLost:
      return Utf8("%1 との接続が途中で切れました。").arg(host);
    case PublishErrorKind::LocalReadFailed:
      return Utf8("出力フォルダのファイル %1 を読めませんでした。").arg(failure.path);
    case PublishErrorKind::ManifestWriteFailed:
      return Utf8("公開した内容の記録 %1 を書き込めませんでした。").arg(failure.path);
    case PublishErrorKind::NoPassword:
      return Utf8("パスワードがないため公開しませんでした。");
    case PublishErrorKind::Stopped:
      return Utf8("公開を中止しました。");
    case PublishErrorKind::Other:
      return Utf8("%1 との通信に失敗しました (%2)。").arg(host, failure.detail);
  }
  return QString();
}

QString PublishCheckText(const zemta::PublishFailure& failure, const zemta::PublishDestination& destination,
                         const QStringList& names) {
  if (!failure.ok()) return PublishFailureText(failure, destination);
  if (names.isEmpty()) return Utf8("接続でき、公開先のフォルダ「%1」は空です。").arg(destination.remoteFolder);
  return Utf8("接続でき、公開先のフォルダ「%1」には %2 個のファイルとフォルダがあります。")
      .arg(destination.remoteFolder)
      .arg(names.size());
}

}  // namespace res
