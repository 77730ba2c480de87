#include "platform/ui/control_layout.h"

#include <algorithm>

namespace platform::ui {

namespace {

int Start(const QRect& rect, bool x) { return x ? rect.x() : rect.y(); }
int End(const QRect& rect, bool x) { return x ? rect.x() + rect.width() : rect.y() + rect.height(); }
int Along(const QSize& size, bool x) { return x ? size.width() : size.height(); }

// Whether the two rectangles share a stretch across the axis (a row for x).
bool Beside(const QRect& a, const QRect& b, bool x) {
  return Start(a, !x) < End(b, !x) && Start(b, !x) < End(a, !x);
}

void Widen(QRect& rect, bool x, int by) { x ? rect.setWidth(rect.width() + by) : rect.setHeight(rect.height() + by); }
void Move(QRect& rect, bool x, int by) { rect.translate(x ? by : 0, x ? 0 : by); }
void Widen(QSize& size, bool x, int by) { x ? size.rwidth() += by : size.rheight() += by; }

bool Inside(const DialogRect& inner, const DialogRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

ControlLayout::ControlLayout(const DialogTemplate& dialogTemplate, const DialogUnits& units, std::vector<QRect> rects)
    : m_template(dialogTemplate),
      m_rects(std::move(rects)),
      m_size(units.ToPixels(dialogTemplate.width, dialogTemplate.height)),
      m_gap(units.ToPixelsX(2), units.ToPixelsY(1)),
      m_dialogMargin(m_size),
      m_margins(m_rects.size()),
      m_childGrowth(m_rects.size(), QSize(0, 0)),
      m_stretch(dialogTemplate.stretch.x > 0 ? units.ToPixelsX(dialogTemplate.stretch.x) : 0,
                dialogTemplate.stretch.y > 0 ? units.ToPixelsY(dialogTemplate.stretch.y) : 0) {
  for (size_t i = 0; i < m_rects.size(); ++i) {
    const QSize end(End(m_rects[i], true), End(m_rects[i], false));
    m_dialogMargin = m_dialogMargin.boundedTo(m_size - end).expandedTo(QSize(0, 0));
    // A group box's margin is the least room its contents leave inside its edges.
    QSize margin = m_rects[i].size();
    for (size_t j = 0; j < m_rects.size(); ++j) {
      if (Contains(i, j)) margin = margin.boundedTo(end - QSize(End(m_rects[j], true), End(m_rects[j], false)));
    }
    m_margins[i] = margin.expandedTo(QSize(0, 0));
  }
}

bool ControlLayout::Contains(size_t outer, size_t inner) const {
  const std::vector<ControlTemplate>& controls = m_template.controls;
  return outer != inner && controls[outer].kind == ControlKind::GroupBox && Inside(controls[inner].rect, controls[outer].rect);
}

// The furthest the control's far edge may reach inside its group boxes and the dialog.
int ControlLayout::Bound(size_t index, Axis axis) const {
  const bool x = axis == Axis::X;
  int bound = Along(m_size, x) - Along(m_dialogMargin, x);
  for (size_t j = 0; j < m_rects.size(); ++j) {
    if (Contains(j, index)) bound = std::min(bound, End(m_rects[j], x) - Along(m_margins[j], x));
  }
  return bound;
}

int ControlLayout::Room(size_t index, Axis axis) const {
  const bool x = axis == Axis::X;
  const QRect& rect = m_rects[index];
  int bound = Bound(index, axis);
  for (size_t j = 0; j < m_rects.size(); ++j) {
    const QRect& other = m_rects[j];
    if (j == index || Contains(j, index) || !Beside(rect, other, x) || Start(other, x) < End(rect, x)) continue;
    bound = std::min(bound, Start(other, x) - Along(m_gap, x));
  }
  return std::max(0, bound - End(rect, x));
}

void ControlLayout::OpenStrip(Axis axis, int at, int width, size_t except) {
  const bool x = axis == Axis::X;
  for (size_t j = 0; j < m_rects.size(); ++j) {
    if (j == except) continue;
    if (Start(m_rects[j], x) >= at)
      Move(m_rects[j], x, width);
    else if (End(m_rects[j], x) > at)
      Widen(m_rects[j], x, width);
  }
  Widen(m_size, x, width);
  int& line = x ? m_stretch.rx() : m_stretch.ry();
  if (line > 0 && line >= at) line += width;
}

ControlLayout ControlLayout::Stretched(QSize extra) const {
  ControlLayout stretched = *this;
  constexpr size_t kNone = static_cast<size_t>(-1);
  if (StretchesX() && extra.width() > 0) stretched.OpenStrip(Axis::X, m_stretch.x(), extra.width(), kNone);
  if (StretchesY() && extra.height() > 0) stretched.OpenStrip(Axis::Y, m_stretch.y(), extra.height(), kNone);
  return stretched;
}

void ControlLayout::Extend(size_t index, Axis axis, int shortfall) {
  if (shortfall <= 0) return;
  const bool x = axis == Axis::X;
  const int strip = shortfall - Room(index, axis);
  if (strip > 0) OpenStrip(axis, End(m_rects[index], x), strip, index);
  Widen(m_rects[index], x, shortfall);
}

void ControlLayout::Grow(size_t index, QSize shortfall) {
  Extend(index, Axis::X, shortfall.width());
  Extend(index, Axis::Y, shortfall.height());
}

void ControlLayout::Hold(size_t index, QSize childGrowth) {
  QSize& held = m_childGrowth[index];
  const QSize more = (childGrowth - held).expandedTo(QSize(0, 0));
  held = held.expandedTo(childGrowth);
  QRect& rect = m_rects[index];
  OpenStrip(Axis::X, Start(rect, true), more.width(), index);
  OpenStrip(Axis::Y, End(rect, false), more.height(), index);
  rect.setSize(rect.size() + more);
}

}  // namespace platform::ui
