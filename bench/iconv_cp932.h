#pragma once

#include <QString>

#include <iconv.h>

#include <string>
#include <string_view>

namespace bench {

// The plain way to convert a whole text between CP932 and Qt: one iconv call
// each way, the converters opened once.
class IconvCp932 {
 public:
  IconvCp932();
  ~IconvCp932();
  IconvCp932(const IconvCp932&) = delete;
  IconvCp932& operator=(const IconvCp932&) = delete;

  // Raise std::runtime_error on a sequence the other side cannot hold.
  QString Decode(std::string_view bytes);
  std::string Encode(const QString& text);

 private:
  iconv_t m_decoder;
  iconv_t m_encoder;
};

}  // namespace bench
