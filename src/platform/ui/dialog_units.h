#pragma once

#include "platform/ui/dialog_template.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace platform::ui {

// The dialog font: the template's face when the system has it, else a Japanese
// face with the same role.
QFont DialogFont(const char* face, int pointSize);

// Dialog units to pixels from the font's base units, as the dialog templates
// were laid out: base width is the average width of the Latin letters, base
// height the font's height; x = units * width / 4, y = units * height / 8.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  DialogUnits(int baseWidth, int baseHeight) : m_baseWidth(baseWidth), m_baseHeight(baseHeight) {}

  int BaseWidth() const { return m_baseWidth; }
  int BaseHeight() const { return m_baseHeight; }
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(const DialogRect& rect) const;
  QSize ToPixels(int width, int height) const;

 private:
  int m_baseWidth;
  int m_baseHeight;
};

}  // namespace platform::ui
