#pragma once

#include <QString>

#include <map>
#include <string>
#include <string_view>

// The one converter between code page 932 bytes and Unicode, used at the edge of
// a widget. Bytes that are not valid CP932 decode to U+F0000 + byte and encode
// back to that byte, so any file survives a load and an unedited save.
namespace platform {

// CP932 has codes that share a character with another code (NEC row 13, the
// NEC-selected and IBM extensions). A decode remembers which code a text used
// for such a character, so that encoding writes that code again.
class Cp932Forms {
 public:
  void Remember(char32_t character, std::string_view bytes);
  // The remembered code, or empty.
  std::string Find(char32_t character) const;

 private:
  std::map<char32_t, std::string> m_forms;
};

QString DecodeCp932(std::string_view bytes, Cp932Forms* forms = nullptr);

struct Cp932EncodeResult {
  bool ok = true;
  std::string bytes;
  // When !ok: the first character CP932 cannot hold.
  char32_t badCharacter = 0;
  qsizetype badIndex = -1;  // index in the QString
  int badLine = 0;          // 1-based line of that character
};

Cp932EncodeResult EncodeCp932(const QString& text, const Cp932Forms* forms = nullptr);

// Convenience for labels and fields: invalid input never throws.
inline QString ToQt(std::string_view bytes) { return DecodeCp932(bytes); }

}  // namespace platform
