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

// The CP932 decoder's private stand-ins for unreadable bytes (U+F0000 + byte),
// unless the input holds that character in UTF-8.
bool HoldsStandIn(const QString& text, std::string_view input) {
  for (const char32_t character : text.toUcs4()) {
    if (character < 0xF0000 || character > 0xF00FF) continue;
    if (input.find(QString::fromUcs4(&character, 1).toStdString()) == std::string_view::npos) return true;
  }
  return false;
}

// What a text view would take as a line break.
bool HoldsBreak(const QString& text) {
  for (const QChar character : {QChar('\n'), QChar('\r'), QChar(0x2028), QChar(0x2029), QChar(0xFDD0), QChar(0xFDD1)})
    if (text.contains(character)) return true;
  return false;
}

}  // namespace

// A generator's line: shown as UTF-8 when it is UTF-8, and so, less its last
// character, when it goes on and that character is cut; always one line, every
// byte shown, an unreadable one as an escape and never as the decoder's private
// stand-in.
void RunOutputLine(std::string_view input) {
  const QString shown = platform::DecodeOutputLine(input);
  Require(!HoldsBreak(shown), kName, "a line break shown for " + Printable(input));
  Require(!HoldsStandIn(shown, input), kName, "a stand-in character shown for " + Printable(input));
  Require(shown.isEmpty() == input.empty(), kName, "a line of bytes shown as nothing: " + Printable(input));
  const QString utf8 = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
  if (!IsUtf8(input) || HoldsBreak(utf8)) return;
  Require(shown == utf8, kName, "UTF-8 not shown as it is: " + Printable(input));
  if (input.empty()) return;
  const QString cut = platform::DecodeOutputLine(input.substr(0, input.size() - 1), true);
  Require(utf8.startsWith(cut) && utf8.size() - cut.size() <= 2, kName,
          "UTF-8 cut at its last byte not shown up to that character: " + Printable(input));
}

}  // namespace fuzz
