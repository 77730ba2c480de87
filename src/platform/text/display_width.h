#pragma once

#include <QString>

namespace platform {

// The columns a text takes on a terminal: a wide or full-width character (the
// CJK ideographs, kana, Hangul, full-width forms) takes two, any other one.
int DisplayWidth(const QString& text);

}  // namespace platform
