#include "app/user_settings.h"

#include "platform/ui/application.h"
#include "res/string_table.h"

QString UserSettingsOrganisation() { return QStringLiteral("Local AppWizard-Generated Applications"); }

QString UserSettingsApplication() { return res::FindUiString(platform::ui::kStringApplicationTitle); }
