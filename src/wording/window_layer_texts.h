#pragma once

#include "platform/ui/ui_texts.h"

namespace zemta {

// The window layer's texts in Zemta's words, for platform::ui::SetUiTexts.
platform::ui::UiTexts WindowLayerTexts();

}  // namespace zemta
