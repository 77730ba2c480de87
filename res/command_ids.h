#pragma once

// The numbers of Zemta's own commands (the window layer's are in
// platform/ui/command_ids.h).
inline constexpr int ID_ENTRY_DELETE = 32771;
inline constexpr int ID_BUILD = 32772;
inline constexpr int ID_BUILD_MONTH = 32773;
inline constexpr int ID_BUILD_ALL = 32774;
inline constexpr int ID_EDIT_SETTINGS = 32776;
inline constexpr int ID_FILE_NEW_DATE = 32778;
inline constexpr int ID_BUILD_OPEN = 32780;
