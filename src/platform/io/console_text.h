#pragma once

#include <QString>

#include <cstdio>

namespace platform {

// Writes the text to stdout or stderr, a line end added when it has none, so
// that every character arrives: a console is written in its own wide
// characters, a file or a pipe in UTF-8 on Windows (the ANSI code page holds
// few of Japanese), in the locale's encoding elsewhere. A program of the window
// subsystem, which has no console of its own, writes to the one it was started
// from.
void PrintLine(std::FILE* stream, const QString& text);

}  // namespace platform
