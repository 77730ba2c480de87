/*
 * Chooses a dialog's font, derives the base units from it and converts template coordinates to
 * pixels. Every conversion ends in Scale, so positions and sizes round alike.
 */
#include "platform/ui/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>

namespace platform::ui {

namespace {

// units * base / divisor, rounded to the nearest pixel.
int Scale(int units, int base, int divisor) {
  // The wider type keeps the product from overflowing. Halves round away from zero: 3 units at
  // base 6 over 4 give (18 + 2) / 4 = 5, and -3 units give -5.
  const long long product = static_cast<long long>(units) * base;
  const long long half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

QFont DialogFont(const char* face, int pointSize) {
  QFont font;
  font.setFamilies({QString::fromUtf8(face), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setPointSize(pointSize);
  return font;
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Dividing the 52 letters' width by 26 gives twice the average, and adding one before halving
  // rounds it: 340 pixels give 13, then 7.
  m_baseWidth = (letters / 26 + 1) / 2;
  m_baseHeight = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const { return Scale(units, m_baseWidth, 4); }

int DialogUnits::ToPixelsY(int units) const { return Scale(units, m_baseHeight, 8); }

// Edges are converted, not sizes, so that neighbouring controls meet as laid out.
QRect DialogUnits::ToPixels(const DialogRect& rect) const {
  const int left = ToPixelsX(rect.x);
  const int top = ToPixelsY(rect.y);
  // At base width 6, x 1 and width 1 span pixels 2 to 3, just where a neighbour at x 2 starts;
  // converting the width alone would give 2 and overlap it.
  return QRect(left, top, ToPixelsX(rect.x + rect.width) - left, ToPixelsY(rect.y + rect.height) - top);
}

QSize DialogUnits::ToPixels(int width, int height) const { return QSize(ToPixelsX(width), ToPixelsY(height)); }

}  // namespace platform::ui
