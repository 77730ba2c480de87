#include "res/tool_bars.h"

#include "platform/ui/command_ids.h"
#include "res/app_icon.h"
#include "res/command_ids.h"

#include <map>

namespace res {

namespace {

namespace ui = platform::ui;

// Each button's image is its command's of res/commands.cpp.
ui::ToolBarResource MainToolBar() {
  return {QSize(16, 15),
          ":/images/tool_bar_128.xpm",
          {ui::kCommandFileNew, ui::kCommandFileOpen, ui::kCommandFileSave, 0, ui::kCommandCut, ui::kCommandCopy,
           ui::kCommandPaste, 0, ui::kCommandPrint, 0, ID_BUILD_AND_OPEN, ID_PUBLISH, 0,
           ui::kCommandAbout}};
}

}  // namespace

const ui::ToolBarResource& FindToolBar(int id) {
  RegisterResources();
  static const std::map<int, ui::ToolBarResource> toolBars = {{kMainFrame, MainToolBar()}};
  return toolBars.at(id);
}

}  // namespace res
