#pragma once

#include "platform/ui/dialog_template.h"

namespace res {

// The dialog template of the given number (res::kDateDialog, ...); an unknown
// number is a programming error and throws std::out_of_range.
const platform::ui::DialogTemplate& FindDialogTemplate(int id);

}  // namespace res
