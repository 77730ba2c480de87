#pragma once

#include "platform/ui/resource_types.h"

#include <vector>

namespace res {

// The popups of menu id (res::kMainFrame, res::kEntryTreeMenu); an unknown
// number is a programming error and throws std::out_of_range.
const std::vector<platform::ui::MenuItem>& FindMenu(int id);

}  // namespace res
