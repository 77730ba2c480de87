/*
 * Tries one line of output as UTF-8 and, when that reports an error, decodes the whole line again
 * as CP932 and spells out each byte that fits neither.
 */
#include "platform/text/output_line.h"

#include "platform/text/cp932_codec.h"

#include <QList>
#include <QStringDecoder>

namespace platform {

namespace {

QString EscapeUndecodable(const QString& decoded) {
  QString shown;
  shown.reserve(decoded.size());
  for (const char32_t character : decoded.toUcs4()) {
    if (const std::optional<unsigned char> byte = EscapedByte(character)) {
      shown += QStringLiteral("\\x") + QString::number(*byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    } else {
      shown += QString::fromUcs4(&character, 1);
    }
  }
  return shown;
}

}  // namespace

QString DecodeOutputLine(std::string_view bytes) {
  // Stateless makes a sequence cut off at the end of the line count as an error.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!utf8.hasError()) return text;
  return EscapeUndecodable(DecodeCp932(bytes));
}

}  // namespace platform
