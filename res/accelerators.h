#pragma once

#include "platform/ui/resource_types.h"

#include <vector>

namespace res {

// Accelerator table id (res::kMainFrame); an unknown number throws std::out_of_range.
const std::vector<platform::ui::Accelerator>& FindAccelerators(int id);

}  // namespace res
