#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/dialog_units.h"

#include <QSize>

class QWidget;

namespace platform::ui {

// The widget for one control of a template, placed on parent at its rectangle.
QWidget* BuildControl(const ControlTemplate& control, const DialogUnits& units, QWidget* parent);

// How much wider and taller the control must be to show its text whole in
// its font, as the control draws it; none for a control without text.
QSize TextShortfall(const QWidget* control);

}  // namespace platform::ui
