#pragma once

#include "platform/ui/resource_types.h"

#include <vector>

namespace res {

// Every command of the main frame, one row each: its number, menu text, keys,
// prompt and tool tip, tool bar image and check mark.
const std::vector<platform::ui::CommandResource>& Commands();

}  // namespace res
