#pragma once

#include <QString>

#include <string_view>

namespace platform {

// A line of another program's output as the user reads it: UTF-8, unless
// CP932 (what programs write on a Japanese Windows) reads more of it and UTF-8
// reads fewer characters of three or four bytes than places it cannot read.
// A byte that the chosen encoding cannot read shows as an escape ("\x82"),
// never dropped, and so do the characters that a text view would take as a
// line break ("\u2029").
// goesOn: the line goes on after these bytes, so a character cut at their end
// is not held against the encoding and is left out.
QString DecodeOutputLine(std::string_view bytes, bool goesOn = false);

}  // namespace platform
