#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/dialog_units.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace platform::ui {

// Where the controls of one dialog stand, in pixels, starting from the
// template. A control that needs more room takes first the free room beside
// it: up to two dialog units from the neighbour on its right, one from the
// one below, or up to its group box's or the dialog's margin. Past that a
// strip of room opens through the whole dialog: what lies beyond the strip
// moves, what the strip crosses widens (its group box among them), and the
// dialog grows by the strip.
class ControlLayout {
 public:
  // rects: where the controls were built, in template order.
  ControlLayout(const DialogTemplate& dialogTemplate, const DialogUnits& units, std::vector<QRect> rects);

  const QRect& Rect(size_t index) const { return m_rects[index]; }
  QSize DialogSize() const { return m_size; }

  // Grows the control by shortfall: to the right and downwards.
  void Grow(size_t index, QSize shortfall);
  // Grows the control that holds a child dialog by what the child grew past
  // its template, taking no free room: what stands below it or right of its
  // left edge (the dialog's buttons) moves along and keeps its place beside it.
  void Hold(size_t index, QSize childGrowth);
  // Whether the template lets the dialog grow that way.
  bool StretchesX() const { return m_stretch.x() > 0; }
  bool StretchesY() const { return m_stretch.y() > 0; }
  // The layout of the dialog made larger by extra: strips open at the
  // template's stretch lines, where they stand now.
  ControlLayout Stretched(QSize extra) const;

 private:
  enum class Axis { X, Y };

  int Room(size_t index, Axis axis) const;
  int Bound(size_t index, Axis axis) const;
  void Extend(size_t index, Axis axis, int shortfall);
  void OpenStrip(Axis axis, int at, int width, size_t except);
  bool Contains(size_t outer, size_t inner) const;

  const DialogTemplate& m_template;
  std::vector<QRect> m_rects;
  QSize m_size;
  QSize m_gap;                   // kept to a neighbour
  QSize m_dialogMargin;
  std::vector<QSize> m_margins;  // a group box's inside its right and bottom edges
  std::vector<QSize> m_childGrowth;  // the most a held child grew, by holder
  QPoint m_stretch;  // the template's stretch lines in pixels, moved by every strip opened
};

}  // namespace platform::ui
