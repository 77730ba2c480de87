#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/dialog_units.h"

class QWidget;

namespace platform::ui {

// The widget for one control of a template, placed on parent at its rectangle.
QWidget* BuildControl(const ControlTemplate& control, const DialogUnits& units, QWidget* parent);

}  // namespace platform::ui
