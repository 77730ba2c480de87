#pragma once

#include <QString>

// The one place of Zemta's own per-user settings (the recent-file list, the
// editor's font and zoom, the tree's years): the organisation, with the
// application title below it.
QString UserSettingsOrganisation();
QString UserSettingsApplication();
