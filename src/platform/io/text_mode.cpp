/*
 * Converts between the CR LF line ends of stored text and the bare LF used in memory, and cuts
 * text into lines. Each function searches for the next break, copies the run before it and moves
 * start past what was dealt with; whatever follows the last break is copied at the end.
 */
#include "platform/io/text_mode.h"

#include <algorithm>

namespace platform {

// Both copy the runs between line breaks whole: entries run to megabytes.

std::string TextModeDecode(std::string_view raw) {
  const size_t end = raw.find('\x1A');
  if (end != std::string_view::npos) raw = raw.substr(0, end);
  std::string text;
  text.reserve(raw.size());
  size_t start = 0;
  for (size_t cr = raw.find('\r'); cr != std::string_view::npos; cr = raw.find('\r', cr + 1)) {
    if (cr + 1 == raw.size() || raw[cr + 1] != '\n') continue;
    text.append(raw.substr(start, cr - start));
    // start stays on the LF, so the next run brings it along: "a\r\r\nb" gives "a\r" and then
    // "\nb".
    start = cr + 1;
  }
  text.append(raw.substr(start));
  return text;
}

std::string TextModeEncode(std::string_view text) {
  std::string raw;
  raw.reserve(text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  size_t start = 0;
  for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) {
    raw.append(text.substr(start, lf - start));
    raw.append("\r\n");
    start = lf + 1;
  }
  raw.append(text.substr(start));
  return raw;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final LF leaves start at the end, so no empty line follows it: "a\n\nb\n" gives "a", "" and
  // "b".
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
