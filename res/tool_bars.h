#pragma once

#include "platform/ui/resource_types.h"

namespace res {

// Tool bar id (res::kMainFrame) with its bitmap; an unknown number throws
// std::out_of_range. The bitmap is a resource of res/zemta.qrc.
const platform::ui::ToolBarResource& FindToolBar(int id);

}  // namespace res
