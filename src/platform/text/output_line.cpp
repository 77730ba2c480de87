#include "platform/text/output_line.h"

#include "platform/text/cp932_codec.h"

#include <QList>

#include <algorithm>

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The UTF-8 sequence at pos: its length when valid, else 0 with the length of
// its valid start in prefix (at least 1); cut when the bytes end inside a
// sequence that is valid so far.
struct Utf8Sequence {
  size_t length = 0;
  size_t prefix = 1;
  bool cut = false;
};

Utf8Sequence Utf8At(std::string_view bytes, size_t pos) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  if (lead < 0x80) return {1, 1, false};
  size_t length = 0;
  unsigned char lowest = 0x80, highest = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return {};
  if (lead == 0xE0) lowest = 0xA0;   // no overlong forms
  if (lead == 0xED) highest = 0x9F;  // no surrogates
  if (lead == 0xF0) lowest = 0x90;
  if (lead == 0xF4) highest = 0x8F;  // nothing beyond U+10FFFF
  for (size_t i = 1; i < length; ++i) {
    if (pos + i >= bytes.size()) return {0, i, true};
    const auto byte = static_cast<unsigned char>(bytes[pos + i]);
    if (i == 1 ? byte < lowest || byte > highest : !IsContinuation(byte)) return {0, i, false};
  }
  return {length, length, false};
}

// How UTF-8 reads a line: the places it cannot read (a cut sequence is one
// place) and the characters of three or four bytes it reads, which other text
// seldom forms by chance. A character cut at the end of a line that goes on
// is not counted.
struct Utf8Reading {
  size_t unreadable = 0;
  size_t longCharacters = 0;
};

Utf8Reading ReadUtf8(std::string_view bytes, bool goesOn) {
  Utf8Reading reading;
  for (size_t pos = 0; pos < bytes.size();) {
    const Utf8Sequence sequence = Utf8At(bytes, pos);
    if (sequence.cut && goesOn) break;
    reading.unreadable += sequence.length == 0;
    reading.longCharacters += sequence.length >= 3;
    pos += sequence.length == 0 ? sequence.prefix : sequence.length;
  }
  return reading;
}

bool IsCp932Lead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

size_t Cp932Unreadable(std::string_view bytes) {
  size_t unreadable = 0;
  for (size_t pos = 0; pos < bytes.size();) {
    size_t length = 0;
    unreadable += EscapedByte(DecodeCp932Char(bytes, pos, length)).has_value();
    pos += length;
  }
  return unreadable;
}

QString ByteEscape(unsigned char byte) {
  return QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Characters that QPlainTextEdit takes as the end of a line or a paragraph.
bool BreaksLine(char32_t character) {
  return character == '\n' || character == '\r' || character == 0x2028 || character == 0x2029 ||
         character == 0xFDD0 || character == 0xFDD1;
}

QString BreakEscape(char32_t character) {
  if (character < 0x80) return ByteEscape(static_cast<unsigned char>(character));
  return QStringLiteral("\\u") + QString::number(character, 16).toUpper();
}

// A decoded text as shown: line breaks, and the stand-ins of unreadable bytes
// where the decoder made them, as escapes. Most lines hold neither and come
// back as they are.
QString Shown(const QString& decoded, bool standIns) {
  const auto plain = [standIns](QChar unit) { return !(standIns && unit.isSurrogate()) && !BreaksLine(unit.unicode()); };
  if (std::all_of(decoded.begin(), decoded.end(), plain)) return decoded;
  QString shown;
  shown.reserve(decoded.size());
  for (const char32_t character : decoded.toUcs4()) {
    const std::optional<unsigned char> byte = standIns ? EscapedByte(character) : std::nullopt;
    if (byte) shown += ByteEscape(*byte);
    else if (BreaksLine(character)) shown += BreakEscape(character);
    else shown += QString::fromUcs4(&character, 1);
  }
  return shown;
}

// The readable runs decoded by Qt, each unreadable byte escaped between them.
QString DecodeUtf8(std::string_view bytes) {
  QString decoded;
  decoded.reserve(static_cast<qsizetype>(bytes.size()));
  size_t run = 0;
  const auto decodeRun = [&](size_t end) {
    decoded += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(end - run));
  };
  for (size_t pos = 0; pos < bytes.size();) {
    if (const size_t length = Utf8At(bytes, pos).length; length > 0) {
      pos += length;
      continue;
    }
    decodeRun(pos);
    decoded += ByteEscape(static_cast<unsigned char>(bytes[pos]));
    run = ++pos;
  }
  decodeRun(bytes.size());
  return Shown(decoded, false);
}

// Without the bytes of a character that the line's end cut: an incomplete
// UTF-8 sequence, or a CP932 lead byte.
std::string_view WithoutCutCharacter(std::string_view bytes, bool utf8) {
  if (bytes.empty()) return bytes;
  if (!utf8) {
    size_t pos = 0, length = 0;
    while (pos < bytes.size()) {
      DecodeCp932Char(bytes, pos, length);
      if (pos + length == bytes.size() && length == 1 && IsCp932Lead(static_cast<unsigned char>(bytes[pos])))
        return bytes.substr(0, pos);
      pos += length;
    }
    return bytes;
  }
  size_t start = bytes.size() - 1;
  while (start > 0 && start + 4 > bytes.size() && IsContinuation(static_cast<unsigned char>(bytes[start]))) --start;
  return Utf8At(bytes, start).cut ? bytes.substr(0, start) : bytes;
}

}  // namespace

QString DecodeOutputLine(std::string_view bytes, bool goesOn) {
  const Utf8Reading utf8 = ReadUtf8(bytes, goesOn);
  const bool isUtf8 = utf8.longCharacters >= utf8.unreadable ||
                      utf8.unreadable <= Cp932Unreadable(goesOn ? WithoutCutCharacter(bytes, false) : bytes);
  if (goesOn) bytes = WithoutCutCharacter(bytes, isUtf8);
  return isUtf8 ? DecodeUtf8(bytes) : Shown(DecodeCp932(bytes), true);
}

}  // namespace platform
