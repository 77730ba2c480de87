#include "bench/iconv_cp932.h"

#include <stdexcept>

namespace bench {

namespace {

// Output bytes produced from the whole input.
size_t Convert(iconv_t cd, const char* in, size_t inSize, char* out, size_t outSize) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* input = const_cast<char*>(in);
  char* output = out;
  size_t inLeft = inSize;
  size_t outLeft = outSize;
  if (iconv(cd, &input, &inLeft, &output, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
    throw std::runtime_error("iconv could not convert the text");
  return outSize - outLeft;
}

}  // namespace

IconvCp932::IconvCp932() : m_decoder(iconv_open("UTF-16LE", "CP932")), m_encoder(iconv_open("CP932", "UTF-16LE")) {
  if (m_decoder == reinterpret_cast<iconv_t>(-1) || m_encoder == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error("iconv has no CP932");
}

IconvCp932::~IconvCp932() {
  iconv_close(m_decoder);
  iconv_close(m_encoder);
}

QString IconvCp932::Decode(std::string_view bytes) {
  // A CP932 byte or pair is one UTF-16 unit.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  const size_t produced = Convert(m_decoder, bytes.data(), bytes.size(), reinterpret_cast<char*>(text.data()),
                                  bytes.size() * sizeof(char16_t));
  text.truncate(static_cast<qsizetype>(produced / sizeof(char16_t)));
  return text;
}

std::string IconvCp932::Encode(const QString& text) {
  // A UTF-16 unit is at most two CP932 bytes.
  const size_t inSize = static_cast<size_t>(text.size()) * sizeof(char16_t);
  std::string bytes(inSize, '\0');
  bytes.resize(Convert(m_encoder, reinterpret_cast<const char*>(text.constData()), inSize, bytes.data(), inSize));
  return bytes;
}

}  // namespace bench
