#include "res/menus.h"

#include "platform/ui/command_ids.h"
#include "res/command_ids.h"

#include <map>

namespace res {

namespace {

using platform::ui::MenuItem;
namespace ui = platform::ui;

// The item shows the command's text and key of res/commands.cpp.
MenuItem Item(int command) { return {MenuItem::Command, command, "", {}}; }
// A context menu's own text for the command.
MenuItem OwnItem(int command, const char* text) { return {MenuItem::Command, command, text, {}}; }
MenuItem Separator() { return {MenuItem::Separator, 0, "", {}}; }
MenuItem RecentFiles(const char* text) { return {MenuItem::RecentFiles, 0, text, {}}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) { return {MenuItem::Popup, 0, text, std::move(items)}; }

std::vector<MenuItem> MainMenu() {
  return {
      Popup("ﾌｧｲﾙ(&F)", {Item(ui::kCommandFileNew), Item(ID_FILE_NEW_DATE), Item(ui::kCommandFileSave),
                         Item(ui::kCommandFileSaveAs), Separator(), RecentFiles("最近使ったﾌｧｲﾙ"), Separator(),
                         Item(ui::kCommandExit)}),
      Popup("編集(&E)",
            {Item(ui::kCommandUndo),
             Item(ui::kCommandRedo),
             Separator(),
             Item(ui::kCommandCut),
             Item(ui::kCommandCopy),
             Item(ui::kCommandPaste),
             Separator(),
             Item(ID_EDIT_FIND),
             Item(ID_EDIT_FIND_NEXT),
             Item(ID_EDIT_FIND_PREVIOUS),
             Item(ID_EDIT_REPLACE),
             Separator(),
             Item(ID_EDIT_SEARCH_ENTRIES),
             Separator(),
             Item(ID_ENTRY_DELETE),
             Separator(),
             Item(ID_EDIT_ENTRY_TEMPLATE),
             Item(ID_EDIT_SETTINGS)}),
      Popup("ビルド(&B)",
            {Item(ID_BUILD),
             Item(ID_BUILD_MONTH),
             Item(ID_BUILD_ALL),
             Item(ID_BUILD_OPEN),
             Separator(),
             Item(ID_BUILD_AND_OPEN),
             Item(ID_BUILD_STOP),
             Separator(),
             Item(ID_PUBLISH),
             Item(ID_BUILD_AND_PUBLISH),
             Item(ID_PUBLISH_STOP)}),
      Popup("表示(&V)",
            {Item(ui::kCommandToggleToolBar),
             Item(ui::kCommandToggleStatusBar),
             Item(ID_VIEW_BUILD_OUTPUT),
             Separator(),
             Item(ID_VIEW_ZOOM_IN),
             Item(ID_VIEW_ZOOM_OUT),
             Item(ID_VIEW_ZOOM_RESET),
             Item(ID_VIEW_FONT),
             Separator(),
             Item(ID_VIEW_NEXT_ENTRY),
             Item(ID_VIEW_PREVIOUS_ENTRY),
             Item(ID_VIEW_HISTORY),
             Separator(),
             Item(ID_VIEW_BY_YEAR),
             Item(ID_VIEW_CALENDAR)}),
      Popup("ﾍﾙﾌﾟ(&H)", {Item(ui::kCommandAbout)}),
  };
}

std::vector<MenuItem> EntryTreeMenu() { return {Popup("pop", {OwnItem(ID_ENTRY_DELETE, "削除(&D)")})}; }

}  // namespace

const std::vector<MenuItem>& FindMenu(int id) {
  static const std::map<int, std::vector<MenuItem>> menus = {
      {kMainFrame, MainMenu()},
      {kEntryTreeMenu, EntryTreeMenu()},
  };
  return menus.at(id);
}

}  // namespace res
