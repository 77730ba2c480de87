#pragma once

#include "platform/ui/ui_texts.h"

namespace res {

// The window layer's texts in Zemta's words, for platform::ui::SetUiTexts.
platform::ui::UiTexts WindowLayerTexts();

}  // namespace res
