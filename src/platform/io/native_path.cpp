#include "platform/io/native_path.h"

#include "platform/text/cp932.h"
#include "platform/text/cp932_codec.h"

#include <QDir>
#include <QFile>

#include <string_view>

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#else
#include <unistd.h>

#include <cerrno>

#include <vector>
#endif

// A name on disk that CP932 cannot hold keeps its bytes in the CP932 path as
// 0xFF followed by two hex digits per byte. 0xFF is never part of a CP932
// character, so the form is unambiguous and maps back to the same file.
namespace platform {

namespace {

constexpr unsigned char kEscapeMark = 0xFF;
constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// One strictly valid UTF-8 sequence at pos: its code point and length; false for
// anything else (overlong forms, surrogates, cut sequences).
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& c, size_t& length) {
  const auto first = static_cast<unsigned char>(text[pos]);
  if (first < 0x80) {
    c = first;
    length = 1;
    return true;
  }
  if (first < 0xC2 || first > 0xF4) return false;
  length = first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  if (pos + length > text.size()) return false;
  c = first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return false;
    c = c << 6 | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// A character of a name that has a plain CP932 form: one that is not a
// separator of ours and not one of the codec's escapes.
bool EncodeNameChar(char32_t c, std::string& out) {
  if (c == '\\' || EscapedByte(c)) return false;
  return EncodeCp932Char(c, out);
}

void AppendEscaped(std::string_view bytes, std::string& out) {
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    out.push_back(static_cast<char>(kEscapeMark));
    out.push_back(kHexDigits[value >> 4]);
    out.push_back(kHexDigits[value & 0xF]);
  }
}

// The UTF-8 bytes of a CP932 path, "\" and "/" both becoming separator (a
// separator of 0 leaves them as they stand).
std::string Cp932ToUtf8Name(std::string_view path, char separator) {
  std::string out;
  out.reserve(path.size() * 3 / 2);
  for (size_t pos = 0; pos < path.size();) {
    const char byte = path[pos];
    if (static_cast<unsigned char>(byte) == kEscapeMark && pos + 2 < path.size() && HexValue(path[pos + 1]) >= 0 &&
        HexValue(path[pos + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(path[pos + 1]) << 4 | HexValue(path[pos + 2])));
      pos += 3;
      continue;
    }
    // ASCII is itself in both: a start on an ASCII path need not build the codec's tables.
    size_t length = 1;
    const char32_t c = static_cast<unsigned char>(byte) < 0x80 ? static_cast<char32_t>(byte) : DecodeCp932Char(path, pos, length);
    if ((c == '\\' || c == '/') && separator != '\0') {
      out.push_back(separator);
    } else if (const std::optional<unsigned char> escaped = EscapedByte(c)) {
      out.push_back(static_cast<char>(*escaped));
    } else {
      AppendUtf8(c, out);
    }
    pos += length;
  }
  return out;
}

// The CP932 form of UTF-8 name bytes; native separators become separator.
CString Utf8NameToCp932(std::string_view name, char nativeSeparator, char separator) {
  CString out;
  out.reserve(name.size());
  for (size_t pos = 0; pos < name.size();) {
    char32_t c = 0;
    size_t length = 1;
    if (!DecodeUtf8(name, pos, c, length)) {
      AppendEscaped(name.substr(pos, 1), out);
      pos += 1;
      continue;
    }
    if (c == static_cast<char32_t>(nativeSeparator)) {
      out.push_back(separator);
    } else if (!EncodeNameChar(c, out)) {
      AppendEscaped(name.substr(pos, length), out);
    }
    pos += length;
  }
  return out;
}

}  // namespace

#ifdef Q_OS_WIN

namespace {

// A name's UTF-16 as UTF-8. Windows allows a lone surrogate in a name, which
// toUtf8 would make a "?": it keeps the three bytes of its own code, which no
// valid UTF-8 holds, so that the CP932 form escapes them.
std::string NameBytes(const QString& name) {
  std::string bytes;
  bytes.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t c = name[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(name[i].unicode(), name[i + 1].unicode());
      ++i;
    }
    AppendUtf8(c, bytes);
  }
  return bytes;
}

// NameBytes back: a lone surrogate's three bytes give it again; any other byte
// that is no UTF-8 becomes U+FFFD, as QString::fromUtf8 makes it.
QString NameOfBytes(std::string_view bytes) {
  QString name;
  name.reserve(qsizetype(bytes.size()));
  for (size_t pos = 0; pos < bytes.size();) {
    char32_t c = 0;
    size_t length = 1;
    if (DecodeUtf8(bytes, pos, c, length)) {
      name += QString::fromUcs4(&c, 1);
    } else if (static_cast<unsigned char>(bytes[pos]) == 0xED && pos + 2 < bytes.size() &&
               (static_cast<unsigned char>(bytes[pos + 1]) & 0xE0) == 0xA0 &&
               (static_cast<unsigned char>(bytes[pos + 2]) & 0xC0) == 0x80) {
      c = 0xD000 | (static_cast<unsigned char>(bytes[pos + 1]) & 0x3F) << 6 | (static_cast<unsigned char>(bytes[pos + 2]) & 0x3F);
      name += QChar(static_cast<char16_t>(c));
      length = 3;
    } else {
      name += QChar(QChar::ReplacementCharacter);
    }
    pos += length;
  }
  return name;
}

}  // namespace

std::string ToNativeBytes(const CString& path) { return Cp932ToUtf8Name(path, '\\'); }

CString FromNativeBytes(std::string_view bytes) { return Utf8NameToCp932(bytes, '\\', '\\'); }

QString ToNativePath(const CString& path) { return NameOfBytes(ToNativeBytes(path)); }

QString ToNativeArgument(const CString& text) { return QString::fromStdString(Cp932ToUtf8Name(text, '\0')); }

CString FromNativePath(const QString& path) { return FromNativeBytes(NameBytes(QDir::toNativeSeparators(path))); }

QStringList ArgumentWords(int, char**) {
  QStringList words;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return words;
  for (int i = 0; i < count; ++i) words.append(QString::fromWCharArray(wide[i]));
  LocalFree(wide);
  return words;
}

std::vector<CString> ArgumentsAsNames(int argc, char** argv) {
  std::vector<CString> names;
  for (const QString& word : ArgumentWords(argc, argv)) names.push_back(FromNativePath(word));
  return names;
}

CString MakeAbsolute(const CString& path) {
  return FromNativePath(QDir::cleanPath(QDir::current().absoluteFilePath(ToNativePath(path))));
}

#else

namespace {

// Plain ASCII names without a backslash are the same bytes on both sides.
bool IsPlainAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\\') return false;
  }
  return true;
}

}  // namespace

std::string ToNativeBytes(const CString& path) {
  if (IsPlainAscii(path)) return path;
  return Cp932ToUtf8Name(path, '/');
}

CString FromNativeBytes(std::string_view bytes) {
  // A backslash inside a name on disk is a character there, not a separator.
  if (IsPlainAscii(bytes)) return CString(bytes);
  return Utf8NameToCp932(bytes, '/', '/');
}

QString ToNativePath(const CString& path) { return QFile::decodeName(QByteArray::fromStdString(ToNativeBytes(path))); }

QString ToNativeArgument(const CString& text) {
  return QFile::decodeName(QByteArray::fromStdString(IsPlainAscii(text) ? text : Cp932ToUtf8Name(text, '\0')));
}

CString FromNativePath(const QString& path) { return FromNativeBytes(QFile::encodeName(path).toStdString()); }

QStringList ArgumentWords(int argc, char** argv) {
  QStringList words;
  for (int i = 0; i < argc; ++i) words.append(QString::fromLocal8Bit(argv[i]));
  return words;
}

std::vector<CString> ArgumentsAsNames(int argc, char** argv) {
  std::vector<CString> names;
  for (int i = 0; i < argc; ++i) names.push_back(FromNativeBytes(argv[i]));
  return names;
}

namespace {

std::string CurrentFolderBytes() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// "." and ".." resolved and repeated separators dropped, by name only: no
// link is followed and nothing need exist.
std::string CleanAbsolute(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string_view part : parts) {
    out.push_back('/');
    out.append(part);
  }
  return out.empty() ? "/" : out;
}

}  // namespace

CString MakeAbsolute(const CString& path) {
  std::string native = ToNativeBytes(path);
  if (native.empty() || native.front() != '/') native = CurrentFolderBytes() + "/" + native;
  return FromNativeBytes(CleanAbsolute(native));
}

#endif

}  // namespace platform
