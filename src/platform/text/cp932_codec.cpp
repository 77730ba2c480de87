#include "platform/text/cp932_codec.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace platform {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

bool IsTrailByte(unsigned byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// The system converter, asked about every code to fill the tables below.
class SystemConverter {
 public:
#ifdef _WIN32
  char32_t Decode(const char* bytes, size_t length) {
    wchar_t wide[2];
    const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(length), wide, 2);
    if (n != 1) return kInvalid;
    const auto character = static_cast<char32_t>(wide[0]);
    // Windows alone reads the single bytes 0x80, 0xA0 and 0xFD to 0xFF as
    // U+0080 and private-use characters; iconv refuses them. Both keep them as
    // escapes, so that a file reads the same on either system.
    if (length == 1 && (character == 0x80 || (character >= 0xF8F0 && character <= 0xF8F3))) return kInvalid;
    return character;
  }
  void DecodePairs(const char* pairs, size_t count, char32_t* characters) {
    for (size_t k = 0; k < count; ++k) characters[k] = Decode(pairs + 2 * k, 2);
  }
  std::string Encode(char32_t character) {
    const wchar_t wide = static_cast<wchar_t>(character);
    char bytes[4];
    BOOL lossy = FALSE;
    const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, 4, nullptr, &lossy);
    return (n > 0 && !lossy) ? std::string(bytes, n) : std::string();
  }
  std::vector<std::string> EncodeEach(const std::vector<char32_t>& characters) {
    std::vector<std::string> codes;
    codes.reserve(characters.size());
    for (const char32_t character : characters) codes.push_back(Encode(character));
    return codes;
  }
#else
  SystemConverter()
      : m_decoder(iconv_open("UTF-32LE", "CP932")), m_encoder(iconv_open("CP932", "UTF-32LE")) {}
  ~SystemConverter() {
    if (m_decoder != kNone) iconv_close(m_decoder);
    if (m_encoder != kNone) iconv_close(m_encoder);
  }
  SystemConverter(const SystemConverter&) = delete;
  SystemConverter& operator=(const SystemConverter&) = delete;

  char32_t Decode(const char* bytes, size_t length) {
    unsigned char out[8];
    const size_t produced = Convert(m_decoder, bytes, length, reinterpret_cast<char*>(out), sizeof out);
    if (produced != 4) return kInvalid;
    return Utf32At(out);
  }
  // count codes of two bytes side by side, one call while they convert; a code
  // that stops the call is asked alone. kInvalid for a code of no character.
  void DecodePairs(const char* pairs, size_t count, char32_t* characters) {
    for (size_t done = 0; done < count;) {
      done += DecodeRun(pairs + 2 * done, count - done, characters + done);
      if (done < count) {
        characters[done] = Decode(pairs + 2 * done, 2);
        ++done;
      }
    }
  }
  std::string Encode(char32_t character) {
    const unsigned char in[4] = {static_cast<unsigned char>(character), static_cast<unsigned char>(character >> 8),
                                 static_cast<unsigned char>(character >> 16), static_cast<unsigned char>(character >> 24)};
    char out[8];
    const size_t produced = Convert(m_encoder, reinterpret_cast<const char*>(in), sizeof in, out, sizeof out);
    return produced == static_cast<size_t>(-1) ? std::string() : std::string(out, produced);
  }
  // The code of each character, empty for one without: asked in runs as the
  // pairs are, since a call per character costs more than its conversion.
  std::vector<std::string> EncodeEach(const std::vector<char32_t>& characters) {
    std::vector<std::string> codes(characters.size());
    for (size_t done = 0; done < characters.size();) {
      done += EncodeRun(characters.data() + done, characters.size() - done, codes.data() + done);
      if (done < characters.size()) {
        codes[done] = Encode(characters[done]);
        ++done;
      }
    }
    return codes;
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  static constexpr size_t kLongestRun = 256;

  static char32_t Utf32At(const unsigned char* out) {
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
  }

  // The codes converted from the start of the run before iconv stopped, one
  // character each; 0 when what came out does not line up with the codes.
  size_t DecodeRun(const char* pairs, size_t count, char32_t* characters) {
    if (m_decoder == kNone) return 0;
    count = std::min(count, kLongestRun);
    unsigned char out[4 * kLongestRun];
    iconv(m_decoder, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(pairs);
    char* output = reinterpret_cast<char*>(out);
    size_t inLeft = 2 * count;
    size_t outLeft = sizeof out;
    iconv(m_decoder, &input, &inLeft, &output, &outLeft);
    const size_t consumed = 2 * count - inLeft;
    const size_t produced = (sizeof out - outLeft) / 4;
    if (consumed % 2 != 0 || produced != consumed / 2 || (sizeof out - outLeft) % 4 != 0) return 0;
    for (size_t k = 0; k < produced; ++k) characters[k] = Utf32At(out + 4 * k);
    return produced;
  }
  // The characters converted from the start of the run before iconv stopped,
  // each code cut out of the bytes by its lead byte; 0 when the bytes do not
  // line up with the characters.
  size_t EncodeRun(const char32_t* characters, size_t count, std::string* codes) {
    if (m_encoder == kNone) return 0;
    count = std::min(count, kLongestRun);
    unsigned char in[4 * kLongestRun];
    for (size_t k = 0; k < count; ++k)
      for (size_t b = 0; b < 4; ++b) in[4 * k + b] = static_cast<unsigned char>(characters[k] >> (8 * b));
    char out[2 * kLongestRun];
    iconv(m_encoder, nullptr, nullptr, nullptr, nullptr);
    char* input = reinterpret_cast<char*>(in);
    char* output = out;
    size_t inLeft = 4 * count;
    size_t outLeft = sizeof out;
    iconv(m_encoder, &input, &inLeft, &output, &outLeft);
    if (inLeft % 4 != 0) return 0;
    const size_t converted = count - inLeft / 4;
    const size_t produced = sizeof out - outLeft;
    size_t pos = 0;
    for (size_t k = 0; k < converted; ++k) {
      if (pos >= produced) return 0;
      const size_t length = IsLeadByte(static_cast<unsigned char>(out[pos])) ? 2 : 1;
      if (pos + length > produced) return 0;
      codes[k].assign(out + pos, length);
      pos += length;
    }
    return pos == produced ? converted : 0;
  }

  // Bytes produced, or -1 when the input is not one whole convertible unit.
  static size_t Convert(iconv_t cd, const char* in, size_t inLength, char* out, size_t outSize) {
    if (cd == kNone) return static_cast<size_t>(-1);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    char* output = out;
    size_t inLeft = inLength;
    size_t outLeft = outSize;
    if (iconv(cd, &input, &inLeft, &output, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
      return static_cast<size_t>(-1);
    }
    return outSize - outLeft;
  }

  iconv_t m_decoder;
  iconv_t m_encoder;
#endif
};

constexpr uint16_t kNoCode = 0xFFFF;  // 0xFF is never a CP932 lead byte

// Characters that input methods and web pages send for a CP932 character whose
// code reads back as another form ("〜" U+301C is 0x8160, read as U+FF5E): they
// are written with that code, not refused.
constexpr std::pair<char32_t, uint16_t> kHeldUnderAnotherCode[] = {
    {0x301C, 0x8160}, {0x2016, 0x8161}, {0x2212, 0x817C}, {0x00A2, 0x8191},
    {0x00A3, 0x8192}, {0x00AC, 0x81CA}, {0x2014, 0x815C},
};

// Every code of CP932 decoded once, and the code the system writes for each
// character. Characters that only encode one way (U+00A5 to 0x5C) never come
// out of a decode, so they are not in the encoding table: CP932 cannot hold
// them, apart from those held under another code.
// The tables by character are flat: CP932 holds no character beyond U+FFFF.
struct Tables {
  std::array<char32_t, 256> single{};
  std::vector<char32_t> pair = std::vector<char32_t>(65536, kInvalid);
  std::vector<uint16_t> encoding = std::vector<uint16_t>(65536, kNoCode);  // a byte, or lead << 8 | trail
  std::vector<bool> shared = std::vector<bool>(65536, false);              // characters with more than one code

  Tables() {
    SystemConverter converter;
    // How many codes decode to each character (none beyond U+FFFF does).
    std::vector<uint8_t> codes(65536, 0);
    const auto count = [&codes](char32_t character) {
      if (character <= 0xFFFF && codes[character] < 2) ++codes[character];
    };
    for (unsigned byte = 0; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      single[byte] = IsLeadByte(static_cast<unsigned char>(byte)) ? kInvalid : converter.Decode(&c, 1);
      if (single[byte] != kInvalid) count(single[byte]);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      // The row of the lead byte in one go.
      std::vector<char> row;
      std::vector<unsigned> trails;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsTrailByte(trail)) continue;
        row.insert(row.end(), {static_cast<char>(lead), static_cast<char>(trail)});
        trails.push_back(trail);
      }
      std::vector<char32_t> characters(trails.size());
      converter.DecodePairs(row.data(), trails.size(), characters.data());
      for (size_t k = 0; k < trails.size(); ++k) {
        pair[lead << 8 | trails[k]] = characters[k];
        if (characters[k] != kInvalid) count(characters[k]);
      }
    }
    FillEncoding(converter, codes);
    for (const auto& [character, code] : kHeldUnderAnotherCode) encoding[character] = code;
  }

  // The code the system writes for each character that some code reads as,
  // where that code reads back as the character; codes counts the codes of each.
  void FillEncoding(SystemConverter& converter, const std::vector<uint8_t>& codes) {
    std::vector<char32_t> decoded;
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
      if (codes[character] == 0) continue;
      shared[character] = codes[character] > 1;
      decoded.push_back(character);
    }
    const std::vector<std::string> written = converter.EncodeEach(decoded);
    for (size_t k = 0; k < decoded.size(); ++k) {
      const std::string& code = written[k];
      size_t length = 0;
      if (!code.empty() && Decode(code, 0, length) == decoded[k] && length == code.size()) {
        const auto first = static_cast<unsigned char>(code[0]);
        encoding[decoded[k]] = code.size() == 1 ? first : static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(code[1]));
      }
    }
  }

  // The character that the code written for character reads back as: itself,
  // or the other form of a character held under another code.
  char32_t ReadBack(char32_t character) const {
    const uint16_t code = character <= 0xFFFF ? encoding[character] : kNoCode;
    if (code == kNoCode) return character;
    return code > 0xFF ? pair[code] : single[code];
  }

  bool IsShared(char32_t character) const { return character <= 0xFFFF && shared[character]; }

  // Writes the system's code of the character at out, which has room for two
  // bytes; the end of the code, or null when there is none.
  char* Encode(char32_t character, char* out) const {
    const uint16_t code = character <= 0xFFFF ? encoding[character] : kNoCode;
    if (code == kNoCode) return nullptr;
    if (code > 0xFF) *out++ = static_cast<char>(code >> 8);
    *out++ = static_cast<char>(code & 0xFF);
    return out;
  }

  char32_t Decode(std::string_view bytes, size_t pos, size_t& length) const {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (IsLeadByte(lead) && pos + 1 < bytes.size()) {
      const char32_t character = pair[lead << 8 | static_cast<unsigned char>(bytes[pos + 1])];
      if (character != kInvalid) {
        length = 2;
        return character;
      }
    }
    length = 1;
    return single[lead] != kInvalid ? single[lead] : kCp932EscapeBase + lead;
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// The code point at i, i moved onto its last unit; a lone surrogate stays as it
// is (CP932 cannot hold it).
char32_t CodePointAt(const QString& text, qsizetype& i) {
  const QChar unit = text[i];
  if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    ++i;
    return QChar::surrogateToUcs4(unit, text[i]);
  }
  return unit.unicode();
}

// The code points of a text with the index of each in the QString.
void SplitCodePoints(const QString& text, std::u32string& characters, std::vector<qsizetype>& starts) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    starts.push_back(i);
    characters.push_back(CodePointAt(text, i));
  }
}

// An escape's byte, the loaded text's own code of a character CP932 writes two
// ways, or the system's code, written at out (room for two bytes); the end of
// what was written, or null. occurrences counts how often each character came
// before, to find its code.
char* EncodeOne(const Tables& tables, char32_t character, const Cp932Forms* forms,
                std::map<char32_t, size_t>& occurrences, char* out) {
  if (const std::optional<unsigned char> byte = EscapedByte(character)) {
    *out++ = static_cast<char>(*byte);
    return out;
  }
  // Only the characters with more than one code are ever remembered.
  if (forms != nullptr && tables.IsShared(character)) {
    const std::string form = forms->Find(character, occurrences[character]++);
    if (!form.empty()) return std::copy(form.begin(), form.end(), out);
  }
  return tables.Encode(character, out);
}

// Index of the first character that does not decode back to itself, or npos.
size_t FirstChanged(const Tables& tables, const std::string& bytes, const std::u32string& characters) {
  size_t pos = 0;
  for (size_t k = 0; k < characters.size(); ++k) {
    size_t length = 0;
    if (pos >= bytes.size() || tables.Decode(bytes, pos, length) != tables.ReadBack(characters[k])) return k;
    pos += length;
  }
  return std::string::npos;
}

Cp932EncodeResult Refuse(const QString& text, char32_t character, qsizetype index) {
  Cp932EncodeResult result;
  result.ok = false;
  result.badCharacter = character;
  result.badIndex = index;
  result.badLine = 1 + static_cast<int>(QStringView(text).left(index).count(u'\n'));
  return result;
}

}  // namespace

void Cp932Forms::Remember(char32_t character, std::string_view bytes) { m_forms[character].emplace_back(bytes); }

std::string Cp932Forms::Find(char32_t character, size_t occurrence) const {
  const auto found = m_forms.find(character);
  if (found == m_forms.end()) return std::string();
  return occurrence < found->second.size() ? found->second[occurrence] : found->second.front();
}

char32_t DecodeCp932Char(std::string_view bytes, size_t pos, size_t& length) {
  return GetTables().Decode(bytes, pos, length);
}

bool EncodeCp932Char(char32_t character, std::string& out) {
  char code[2];
  const char* end = GetTables().Encode(character, code);
  if (end == nullptr) return false;
  out.append(code, static_cast<size_t>(end - code));
  return true;
}

QString DecodeCp932(std::string_view bytes, Cp932Forms* forms) {
  const Tables& tables = GetTables();
  if (forms != nullptr) *forms = Cp932Forms();
  // A byte or a pair is one unit, an escape two: the units are written in place
  // into room for one per byte, grown when escapes need more, cut to size after.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* units = reinterpret_cast<char16_t*>(text.data());
  qsizetype used = 0;
  for (size_t pos = 0; pos < bytes.size();) {
    size_t length = 0;
    const char32_t character = tables.Decode(bytes, pos, length);
    if (forms != nullptr && length == 2 && tables.IsShared(character)) {
      forms->Remember(character, bytes.substr(pos, 2));
    }
    pos += length;
    if (!QChar::requiresSurrogates(character)) {
      units[used++] = static_cast<char16_t>(character);
      continue;
    }
    const auto room = used + 2 + static_cast<qsizetype>(bytes.size() - pos);
    if (room > text.size()) {
      text.resize(room);
      units = reinterpret_cast<char16_t*>(text.data());
    }
    units[used++] = QChar::highSurrogate(character);
    units[used++] = QChar::lowSurrogate(character);
  }
  text.truncate(used);
  return text;
}

Cp932EncodeResult EncodeCp932(const QString& text, const Cp932Forms* forms) {
  const Tables& tables = GetTables();
  Cp932EncodeResult result;
  // A unit of the text is at most two bytes: written in place, cut to size after.
  result.bytes.resize(static_cast<size_t>(text.size()) * 2);
  char* out = result.bytes.data();
  std::map<char32_t, size_t> occurrences;
  bool escaped = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype start = i;
    const char32_t character = CodePointAt(text, i);
    escaped = escaped || EscapedByte(character).has_value();
    out = EncodeOne(tables, character, forms, occurrences, out);
    if (out == nullptr) return Refuse(text, character, start);
  }
  result.bytes.resize(static_cast<size_t>(out - result.bytes.data()));
  // Every code but an escaped byte decodes back alone; only an escaped byte can
  // pair with the code after it into another character.
  if (!escaped) return result;
  std::u32string characters;
  std::vector<qsizetype> starts;
  SplitCodePoints(text, characters, starts);
  const size_t changed = FirstChanged(tables, result.bytes, characters);
  if (changed == std::string::npos) return result;
  // An escaped lead byte that paired with what follows is blamed on what follows,
  // which is what the user typed, and named as the cause.
  const std::optional<unsigned char> lead = EscapedByte(characters[changed]);
  if (!lead || !IsLeadByte(*lead) || changed + 1 == characters.size()) {
    return Refuse(text, characters[changed], starts[changed]);
  }
  Cp932EncodeResult refused = Refuse(text, characters[changed + 1], starts[changed + 1]);
  refused.leadByteBefore = *lead;
  return refused;
}

}  // namespace platform
