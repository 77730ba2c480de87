/*
 * Lists, fetches, uploads and deletes files on an FTP or SFTP server through one libcurl handle.
 * Each request goes through Session::Prepare, which resets the handle and sets the common options,
 * then adds its own options and runs. A host key finding recorded during the request takes
 * precedence over curl's own error. The requests share the handle, the error buffer and that
 * finding, so one must end before the next begins.
 */
#include "publish/curl_transport.h"

#include "publish/known_hosts.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace zemta {

namespace {

// curl's global set-up must precede the first handle and run once, even when transports are made
// on several threads.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The remote folder from "/", without a trailing "/". SFTP reads it from the
// server's root, FTP from the folder the login starts in.
QString CleanFolder(const PublishDestination& destination) {
  QString folder = destination.remoteFolder;
  while (folder.endsWith('/')) folder.chop(1);
  // "www/" becomes "/www", while "" and "/" both become "", because AbsolutePath adds the slash
  // before a file name itself.
  if (!folder.isEmpty() && !folder.startsWith('/')) folder.prepend('/');
  return folder;
}

QByteArray EncodedPath(const QString& path) {
  QByteArray encoded;
  // Segments are encoded one by one so that the slashes between them stay separators: "/a b/c#1"
  // becomes "/a%20b/c%231". Empty segments drop out.
  for (const QString& segment : path.split('/', Qt::SkipEmptyParts)) encoded += '/' + QUrl::toPercentEncoding(segment);
  return encoded;
}

// A path as SFTP quote commands read it: in double quotes, with '"' and '\' escaped.
std::string QuotedForSftp(const QString& path) {
  std::string quoted = "\"";
  for (const char c : path.toStdString()) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// The target pairs the buffer with the limit. With a limit of 10 the transfer stops once 12 bytes
// or more are there; taking 0 bytes makes curl end it with CURLE_WRITE_ERROR, which Fetch expects.
size_t AppendBytes(char* data, size_t size, size_t count, void* target) {
  auto* sink = static_cast<std::pair<QByteArray*, qint64>*>(target);
  sink->first->append(data, qsizetype(size * count));
  // Stops a download once it is longer than the file it is compared with.
  return sink->first->size() > sink->second + 1 ? 0 : size * count;
}

size_t ReadFromFile(char* data, size_t size, size_t count, void* source) {
  const qint64 read = static_cast<QFile*>(source)->read(data, qint64(size * count));
  // To curl 0 bytes mean the end of the file, so a failed read has to abort instead of returning a
  // count.
  return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// Owns a list of curl commands. curl keeps only the pointer, so the list must live until the
// request is done; a copy would free it twice.
class CurlList {
 public:
  CurlList() = default;
  CurlList(const CurlList&) = delete;
  CurlList& operator=(const CurlList&) = delete;
  ~CurlList() { curl_slist_free_all(m_list); }
  void Add(const std::string& line) { m_list = curl_slist_append(m_list, line.c_str()); }
  curl_slist* get() const { return m_list; }

 private:
  curl_slist* m_list = nullptr;
};

}  // namespace

// The state behind the transport. curl is given the addresses of the error buffer and of the
// session itself, so the session must stay in one place while the handle is in use.
struct CurlTransport::Session {
  PublishDestination destination;
  std::string password;
  QString knownHostsFile;
  QString folder;
  CURL* handle = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  PublishFailure hostKey;  // what the key check found on the last request

  bool IsSftp() const { return destination.kind == PublishDestination::Kind::Sftp; }
  // With the folder "/www", "img/a.png" becomes "/www/img/a.png"; an empty path gives "/www/".
  QString AbsolutePath(const QString& path) const { return folder + "/" + path; }

  // FTP commands name paths from the folder the login starts in.
  std::string LoginRelative(const QString& absolute) const { return absolute.mid(1).toStdString(); }

  std::string UrlOf(const QString& absolute, bool asFolder) const {
    const char* scheme = IsSftp() ? "sftp" : "ftp";
    QByteArray host = QUrl::toAce(destination.host);
    // toAce gives an empty result for a host it cannot convert; the name then goes in as typed.
    if (host.isEmpty()) host = destination.host.toUtf8();
    QByteArray url = QByteArray(scheme) + "://" + host + ":" + QByteArray::number(destination.EffectivePort());
    url += EncodedPath(absolute);
    // The closing slash makes curl treat the path as a folder, not as a file to transfer.
    if (asFolder) url += '/';
    return url.toStdString();
  }
  std::string Url(const QString& path, bool asFolder) const { return UrlOf(AbsolutePath(path), asFolder); }

  // curl calls this while an SFTP connection is set up, with its own comparison against the known
  // hosts file in match. A key that does not match is noted in hostKey for Perform or Fetch to
  // report.
  static int CheckKey(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match, void* self) {
    auto* session = static_cast<Session*>(self);
    if (match == CURLKHMATCH_OK) return CURLKHSTAT_FINE;
    PublishFailure& key = session->hostKey;
    key.path = session->knownHostsFile;
    // A length of 0 means that curl hands over the key as base64 text instead of raw bytes.
    const QByteArray raw =
        found->len ? QByteArray(found->key, qsizetype(found->len)) : QByteArray::fromBase64(QByteArray(found->key));
    key.kind = match == CURLKHMATCH_MISMATCH ? PublishErrorKind::HostKeyChanged : PublishErrorKind::HostKeyUnknown;
    key.fingerprint = KnownHosts::Fingerprint(raw);
    key.keyType = KnownHosts::KeyType(raw);
    key.keyBase64 = QString::fromLatin1(raw.toBase64());
    // Rejecting ends the connection and leaves the known hosts file unchanged.
    return CURLKHSTAT_REJECT;
  }

  // Each request starts from the same options; the connection stays open.
  void Prepare(const std::string& url) {
    curl_easy_reset(handle);
    error[0] = 0;
    // Cleared so that a key finding of an earlier request is not reported for this one.
    hostKey = PublishFailure{};
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    // A connection that carries nothing for half a minute is lost.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 30L);
    // curl copies string options, so this local and those below may end before the request runs.
    const std::string user = destination.user.toStdString();
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.c_str());
    if (!password.empty()) curl_easy_setopt(handle, CURLOPT_PASSWORD, password.c_str());
    if (IsSftp()) {
      const std::string knownHosts = QFile::encodeName(knownHostsFile).toStdString();
      curl_easy_setopt(handle, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
      curl_easy_setopt(handle, CURLOPT_SSH_KEYFUNCTION, &Session::CheckKey);
      curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, this);
      if (!destination.keyFile.isEmpty()) {
        const std::string key = QFile::encodeName(destination.keyFile).toStdString();
        // With a key file only public key login is tried; otherwise the password is offered,
        // directly or through the keyboard-interactive exchange.
        curl_easy_setopt(handle, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PUBLICKEY));
        curl_easy_setopt(handle, CURLOPT_SSH_PRIVATE_KEYFILE, key.c_str());
        // Empty: libssh2 derives the public key from the private one.
        curl_easy_setopt(handle, CURLOPT_SSH_PUBLIC_KEYFILE, "");
      } else {
        curl_easy_setopt(handle, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
      }
    } else if (destination.kind == PublishDestination::Kind::FtpOverTls) {
      // Requires TLS for the control and data connections: a server without it fails the request
      // with CURLE_USE_SSL_FAILED, which KindOf turns into TlsUnavailable.
      curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
      if (!destination.caFile.isEmpty()) {
        const std::string ca = QFile::encodeName(destination.caFile).toStdString();
        curl_easy_setopt(handle, CURLOPT_CAINFO, ca.c_str());
      }
    }
  }

  PublishFailure Perform(const QString& path) {
    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK) return {};
    PublishFailure failure;
    failure.path = path;
    // The buffer holds curl's more exact message; Prepare emptied it, so a blank one means that
    // curl wrote none.
    failure.detail = QString::fromUtf8(error[0] ? error : curl_easy_strerror(code));
    failure.kind = KindOf(code);
    // A rejected key reaches curl's result only as a general failure, so the finding of CheckKey
    // replaces it and keeps curl's text.
    if (hostKey.kind != PublishErrorKind::None) {
      hostKey.detail = failure.detail;
      return hostKey;
    }
    return failure;
  }

  // Failures to set up SSH or TLS are grouped with broken transfers as ConnectionLost; codes not
  // named here become Other.
  static PublishErrorKind KindOf(CURLcode code) {
    switch (code) {
      case CURLE_COULDNT_RESOLVE_HOST:
        return PublishErrorKind::HostNotFound;
      case CURLE_COULDNT_CONNECT:
        return PublishErrorKind::Refused;
      case CURLE_LOGIN_DENIED:
        return PublishErrorKind::WrongPassword;
      case CURLE_PEER_FAILED_VERIFICATION:
      case CURLE_SSL_CACERT_BADFILE:
      case CURLE_SSL_CERTPROBLEM:
        return PublishErrorKind::CertificateUntrusted;
      case CURLE_USE_SSL_FAILED:
        return PublishErrorKind::TlsUnavailable;
      case CURLE_REMOTE_FILE_NOT_FOUND:
        return PublishErrorKind::NoSuchFolder;
      case CURLE_REMOTE_ACCESS_DENIED:
      case CURLE_UPLOAD_FAILED:
      case CURLE_QUOTE_ERROR:
        return PublishErrorKind::AccessDenied;
      case CURLE_READ_ERROR:
        return PublishErrorKind::LocalReadFailed;
      case CURLE_OPERATION_TIMEDOUT:
      case CURLE_SEND_ERROR:
      case CURLE_RECV_ERROR:
      case CURLE_GOT_NOTHING:
      case CURLE_PARTIAL_FILE:
      case CURLE_SSH:
      case CURLE_WEIRD_SERVER_REPLY:
      case CURLE_FTP_ACCEPT_FAILED:
      case CURLE_FTP_CANT_GET_HOST:
      case CURLE_SSL_CONNECT_ERROR:
        return PublishErrorKind::ConnectionLost;
      default:
        return PublishErrorKind::Other;
    }
  }
};

CurlTransport::CurlTransport(const PublishDestination& destination, const QString& password,
                             const QString& knownHostsFile)
    : m_session(std::make_unique<Session>()) {
  InitialiseCurlOnce();
  m_session->destination = destination;
  m_session->password = password.toStdString();
  m_session->knownHostsFile = knownHostsFile;
  m_session->folder = CleanFolder(destination);
  m_session->handle = curl_easy_init();
}

CurlTransport::~CurlTransport() {
  // The handle is closed while the session whose addresses it holds still exists.
  curl_easy_cleanup(m_session->handle);
  // The password does not outlive the connection in this process's memory.
  std::fill(m_session->password.begin(), m_session->password.end(), '\0');
}

PublishFailure CurlTransport::ListFolder(const QString& absolute, QStringList& names) {
  Session& s = *m_session;
  QByteArray listing;
  // One below the maximum, because AppendBytes adds 1 to the limit and would overflow.
  std::pair<QByteArray*, qint64> sink{&listing, std::numeric_limits<qint64>::max() - 1};
  s.Prepare(s.UrlOf(absolute, true));
  curl_easy_setopt(s.handle, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(s.handle, CURLOPT_WRITEFUNCTION, &AppendBytes);
  curl_easy_setopt(s.handle, CURLOPT_WRITEDATA, &sink);
  const PublishFailure failure = s.Perform(absolute);
  if (!failure.ok()) return failure;
  // names is touched only after a successful listing.
  names.clear();
  for (const QByteArray& line : listing.split('\n')) {
    // Trimming removes the carriage return that FTP servers put before each line feed.
    const QString name = QString::fromUtf8(line.trimmed());
    if (!name.isEmpty() && name != "." && name != "..") names << name;
  }
  return {};
}

PublishFailure CurlTransport::List(QStringList& names) {
  // "/www/" loses its slash and becomes "/www"; without a remote folder "/" becomes "".
  const QString folder = m_session->AbsolutePath(QString()).chopped(1);
  PublishFailure failure = ListFolder(folder, names);
  // FTP answers a missing folder as one it may not enter: its parent tells.
  if (failure.kind != PublishErrorKind::AccessDenied || m_session->IsSftp()) return failure;
  // For "/www/site" the parent "/www" is listed and searched for "site". If the parent cannot be
  // listed, or there is none, AccessDenied stands.
  const qsizetype slash = folder.lastIndexOf('/');
  QStringList siblings;
  if (slash >= 0 && ListFolder(folder.left(slash), siblings).ok() && !siblings.contains(folder.mid(slash + 1)))
    failure.kind = PublishErrorKind::NoSuchFolder;
  return failure;
}

PublishFailure CurlTransport::Fetch(const QString& path, qint64 limit, QByteArray& bytes, bool& found) {
  Session& s = *m_session;
  bytes.clear();
  std::pair<QByteArray*, qint64> sink{&bytes, limit};
  s.Prepare(s.Url(path, false));
  curl_easy_setopt(s.handle, CURLOPT_WRITEFUNCTION, &AppendBytes);
  curl_easy_setopt(s.handle, CURLOPT_WRITEDATA, &sink);
  // Run without Perform, because some of curl's errors are answers here and not failures.
  const CURLcode code = curl_easy_perform(s.handle);
  found = true;
  // A download stopped for its length still succeeds: bytes is longer than limit, which tells the
  // caller that the files differ.
  if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && bytes.size() > limit)) return {};
  // A file that cannot be read is sent as if it were missing: the upload
  // tells whether the folder may be written.
  if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_REMOTE_ACCESS_DENIED ||
      code == CURLE_FTP_COULDNT_RETR_FILE) {
    found = false;
    return {};
  }
  PublishFailure failure;
  failure.kind = Session::KindOf(code);
  failure.path = s.AbsolutePath(path);
  failure.detail = QString::fromUtf8(s.error[0] ? s.error : curl_easy_strerror(code));
  return s.hostKey.kind != PublishErrorKind::None ? s.hostKey : failure;
}

// The bytes go to a temporary name and are renamed by commands that curl sends only after a
// complete upload, so a broken transfer leaves the old file in place.
PublishFailure CurlTransport::Send(const QString& localFile, const QString& path) {
  Session& s = *m_session;
  QFile file(localFile);
  if (!file.open(QIODevice::ReadOnly))
    return PublishFailure{PublishErrorKind::LocalReadFailed, localFile, file.errorString(), {}, {}, {}};
  const QString temporary = TemporaryNameFor(path);
  CurlList after;
  if (s.IsSftp()) {
    // An SFTP rename does not replace a file that is there: the old one
    // goes first, once the new bytes are whole on the server.
    after.Add("*rm " + QuotedForSftp(s.AbsolutePath(path)));
    // The asterisk on the rm lets curl go on when there is no old file to delete; the rename has
    // none, so its failure is reported.
    after.Add("rename " + QuotedForSftp(s.AbsolutePath(temporary)) + " " + QuotedForSftp(s.AbsolutePath(path)));
  } else {
    // After the upload the session is in the file's folder.
    after.Add("RNFR " + temporary.mid(temporary.lastIndexOf('/') + 1).toStdString());
    // For "img/a.png" the command names only "a.png".
    after.Add("RNTO " + path.mid(path.lastIndexOf('/') + 1).toStdString());
  }
  s.Prepare(s.Url(temporary, false));
  curl_easy_setopt(s.handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(s.handle, CURLOPT_READFUNCTION, &ReadFromFile);
  curl_easy_setopt(s.handle, CURLOPT_READDATA, &file);
  curl_easy_setopt(s.handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
  // Creates missing folders on the way; the retry enters a folder again after a failed creation,
  // as when another connection has just made it.
  curl_easy_setopt(s.handle, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
  curl_easy_setopt(s.handle, CURLOPT_POSTQUOTE, after.get());
  return s.Perform(s.AbsolutePath(path));
}

PublishFailure CurlTransport::Remove(const QString& path) {
  Session& s = *m_session;
  // SFTP takes the quoted absolute path; for FTP "/www/a.txt" becomes "DELE www/a.txt".
  CurlList commands;
  if (s.IsSftp())
    commands.Add("rm " + QuotedForSftp(s.AbsolutePath(path)));
  else
    commands.Add("DELE " + s.LoginRelative(s.AbsolutePath(path)));
  s.Prepare(s.Url(QString(), true));
  // Nothing is transferred: the request only carries the command, and the URL names the folder.
  curl_easy_setopt(s.handle, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(s.handle, CURLOPT_QUOTE, commands.get());
  const PublishFailure failure = s.Perform(s.AbsolutePath(path));
  if (failure.kind != PublishErrorKind::AccessDenied) return failure;
  // The refusal may mean that the file is already gone. If Fetch finds none, the removal counts as
  // done; otherwise the first failure is reported, not that of the look.
  QByteArray bytes;
  bool found = true;
  const PublishFailure look = Fetch(path, 0, bytes, found);
  return look.ok() && !found ? PublishFailure{} : failure;
}

}  // namespace zemta
