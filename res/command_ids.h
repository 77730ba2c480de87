#pragma once

// The numbers of Zemta's own commands, each with its row in res/commands.cpp
// (the window layer's numbers are in platform/ui/command_ids.h).
inline constexpr int ID_ENTRY_DELETE = 32771;
inline constexpr int ID_BUILD = 32772;
inline constexpr int ID_BUILD_MONTH = 32773;
inline constexpr int ID_BUILD_ALL = 32774;
inline constexpr int ID_EDIT_SETTINGS = 32776;
inline constexpr int ID_FILE_NEW_DATE = 32778;
inline constexpr int ID_BUILD_OPEN = 32780;
inline constexpr int ID_VIEW_ZOOM_IN = 32790;
inline constexpr int ID_VIEW_ZOOM_OUT = 32791;
inline constexpr int ID_VIEW_ZOOM_RESET = 32792;
inline constexpr int ID_VIEW_FONT = 32793;
inline constexpr int ID_VIEW_NEXT_ENTRY = 32810;
inline constexpr int ID_VIEW_PREVIOUS_ENTRY = 32811;
inline constexpr int ID_VIEW_BUILD_OUTPUT = 32820;
inline constexpr int ID_VIEW_BY_YEAR = 32840;
inline constexpr int ID_VIEW_CALENDAR = 32841;
inline constexpr int ID_EDIT_ENTRY_TEMPLATE = 32842;
inline constexpr int ID_EDIT_FIND = 32800;
inline constexpr int ID_EDIT_FIND_NEXT = 32801;
inline constexpr int ID_EDIT_FIND_PREVIOUS = 32802;
inline constexpr int ID_EDIT_REPLACE = 32803;
inline constexpr int ID_BUILD_STOP = 32821;
inline constexpr int ID_BUILD_AND_OPEN = 32822;
inline constexpr int ID_EDIT_SEARCH_ENTRIES = 32830;
inline constexpr int ID_VIEW_HISTORY = 32860;
inline constexpr int ID_PUBLISH = 32870;
inline constexpr int ID_BUILD_AND_PUBLISH = 32871;
inline constexpr int ID_PUBLISH_STOP = 32872;

// The panes of the main frame's status bar after the message pane.
inline constexpr int ID_INDICATOR_KANA = 59142;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;
// The entry's character and line counts.
inline constexpr int ID_INDICATOR_COUNTS = 32804;

namespace res {

// The main frame's menu, tool bar, icon and template string.
inline constexpr int kMainFrame = 128;
// The entry tree's context menu.
inline constexpr int kEntryTreeMenu = 130;

}  // namespace res
