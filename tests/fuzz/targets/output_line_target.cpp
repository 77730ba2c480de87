#include "platform/text/output_line.h"
#include "tests/fuzz/fuzz_targets.h"

#include <QList>
#include <QStringDecoder>

namespace fuzz {

namespace {

constexpr const char* kName = "output_line";

bool IsUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding happens when the result becomes a string.
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return !decoder.hasError();
}

// The CP932 decoder's private stand-ins for unreadable bytes (U+F0000 + byte).
bool HoldsStandIn(const QString& text) {
  for (const char32_t character : text.toUcs4())
    if (character >= 0xF0000 && character <= 0xF00FF) return true;
  return false;
}

}  // namespace

// A generator's line: shown as UTF-8 when it is UTF-8, else every byte is shown,
// an unreadable one as an escape and never as the decoder's private stand-in.
void RunOutputLine(std::string_view input) {
  const QString shown = platform::DecodeOutputLine(input);
  if (IsUtf8(input)) {
    Require(shown == QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())), kName,
            "UTF-8 not shown as it is: " + Printable(input));
    return;
  }
  Require(!shown.isEmpty(), kName, "a line of bytes shown as nothing: " + Printable(input));
  Require(!HoldsStandIn(shown), kName, "a stand-in character shown for " + Printable(input));
}

}  // namespace fuzz
