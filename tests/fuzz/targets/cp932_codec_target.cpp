#include "platform/text/cp932_codec.h"
#include "tests/fuzz/fuzz_targets.h"

#include <utility>

namespace fuzz {

namespace {

constexpr const char* kName = "cp932_codec";

// Any bytes, decoded with their forms remembered, encode back to themselves.
void CheckBytesSurvive(std::string_view bytes) {
  platform::Cp932Forms forms;
  const QString text = platform::DecodeCp932(bytes, &forms);
  const platform::Cp932EncodeResult encoded = platform::EncodeCp932(text, &forms);
  Require(encoded.ok, kName, "decoded text refused at index " + std::to_string(encoded.badIndex) + ": " +
                                 Printable(bytes));
  Require(encoded.bytes == bytes, kName, Printable(bytes) + " came back as " + Printable(encoded.bytes));
}

// The characters that CP932 holds under the code of another form, and the form
// that code reads back as.
QString AsReadBack(QString text) {
  static const std::pair<char16_t, char16_t> kHeldAs[] = {
      {0x301C, 0xFF5E}, {0x2016, 0x2225}, {0x2212, 0xFF0D}, {0x00A2, 0xFFE0},
      {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2}, {0x2014, 0x2015},
  };
  for (const auto& [typed, readBack] : kHeldAs) text.replace(QChar(typed), QChar(readBack));
  return text;
}

// Any UTF-16 text is either refused at a character of its own, or encodes to
// bytes that decode back to that text (with the held forms as they read back).
void CheckTextEncodes(std::string_view input) {
  QString text;
  for (size_t i = 0; i + 1 < input.size(); i += 2) {
    text.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(input[i]) |
                                            static_cast<unsigned char>(input[i + 1]) << 8)));
  }
  const platform::Cp932EncodeResult encoded = platform::EncodeCp932(text);
  if (!encoded.ok) {
    Require(encoded.badIndex >= 0 && encoded.badIndex < text.size(), kName, "refused outside the text");
    Require(encoded.badLine >= 1, kName, "refused on no line");
    return;
  }
  Require(platform::DecodeCp932(encoded.bytes) == AsReadBack(text), kName,
          "text encoded to " + Printable(encoded.bytes) + ", which decodes to another text");
}

}  // namespace

void RunCp932Codec(std::string_view input) {
  CheckBytesSurvive(input);
  CheckTextEncodes(input);
}

}  // namespace fuzz
