#include "platform/io/text_mode.h"

namespace platform {

std::string TextModeDecode(std::string_view raw) {
  const size_t end = raw.find('\x1A');
  if (end != std::string_view::npos) raw = raw.substr(0, end);
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text.push_back(raw[i]);
  }
  return text;
}

std::string TextModeEncode(std::string_view text) {
  std::string raw;
  raw.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') raw.push_back('\r');
    raw.push_back(c);
  }
  return raw;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
