#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one converter between code page 932 bytes and Unicode, used at the edge of
// a widget. Bytes that are not valid CP932 decode to U+F0000 + byte and encode
// back to that byte, so any file survives a load and an unedited save.
namespace platform {

// CP932 has codes that share a character with another code (NEC row 13, the
// NEC-selected and IBM extensions). A decode remembers which code a text used
// for each occurrence of such a character, so that encoding writes those codes
// again, also in a text that mixes two codes of one character.
class Cp932Forms {
 public:
  // The code of the next occurrence of the character.
  void Remember(char32_t character, std::string_view bytes);
  // The code of that occurrence (counted from 0), or of the first one for an
  // occurrence beyond those remembered; empty for a character never seen.
  std::string Find(char32_t character, size_t occurrence = 0) const;

 private:
  std::map<char32_t, std::vector<std::string>> m_forms;
};

// forms, when given, is filled anew with the codes of this text.
QString DecodeCp932(std::string_view bytes, Cp932Forms* forms = nullptr);

struct Cp932EncodeResult {
  bool ok = true;
  std::string bytes;
  // When !ok: the first character CP932 cannot hold.
  char32_t badCharacter = 0;
  qsizetype badIndex = -1;  // index in the QString
  int badLine = 0;          // 1-based line of that character
  // When the character itself can be written but a lone lead byte just before it
  // would pair with it into another character: that byte; else 0.
  unsigned char leadByteBefore = 0;
};

Cp932EncodeResult EncodeCp932(const QString& text, const Cp932Forms* forms = nullptr);

// One character of CP932 text at pos (pos < bytes.size()): its Unicode value, or
// U+F0000 + byte for a byte that is not valid CP932 (a lone lead byte included);
// length receives its size in bytes.
char32_t DecodeCp932Char(std::string_view bytes, size_t pos, size_t& length);

// The stand-in of the byte b that is not valid CP932 is kCp932EscapeBase + b.
inline constexpr char32_t kCp932EscapeBase = 0xF0000;

// The byte a decoded character stands in for; nothing for a character that
// stands for itself.
inline std::optional<unsigned char> EscapedByte(char32_t character) {
  if (character < kCp932EscapeBase || character > kCp932EscapeBase + 0xFF) return std::nullopt;
  return static_cast<unsigned char>(character - kCp932EscapeBase);
}

// Appends the CP932 code of a character; false, with nothing appended, when CP932
// cannot hold it (the escapes U+F0000 + byte are not characters here).
bool EncodeCp932Char(char32_t character, std::string& out);

// Convenience for labels and fields: invalid input never throws.
inline QString ToQt(std::string_view bytes) { return DecodeCp932(bytes); }

}  // namespace platform
