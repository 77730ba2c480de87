#pragma once

#include <QString>

#include <string_view>

namespace platform {

// A line of another program's output as the user reads it: UTF-8 when the
// bytes are valid UTF-8, else CP932 (what programs write on a Japanese
// Windows). A byte that is neither shows as an escape ("\x82"), never dropped.
QString DecodeOutputLine(std::string_view bytes);

}  // namespace platform
