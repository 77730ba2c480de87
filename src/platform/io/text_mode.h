#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text mode of the system's files, done by hand on every system.
namespace platform {

// CR LF becomes LF, a lone CR stays, a byte 0x1A ends the text.
std::string TextModeDecode(std::string_view raw);

// Every LF becomes CR LF; CR is left alone.
std::string TextModeEncode(std::string_view text);

// Lines ending at LF (the LF not part of the line); a last line without LF is a
// line; an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace platform
