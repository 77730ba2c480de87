#include "app/tree_year_option.h"

#include "app/user_settings.h"
#include "entries/left_view.h"
#include "platform/ui/frame_window.h"
#include "res/command_ids.h"

#include <QAction>
#include <QPointer>
#include <QSettings>

namespace {

constexpr char kByYearKey[] = "Tree/ByYear";

}  // namespace

void AddTreeYearOption(CLeftView& tree, platform::ui::FrameWindow& frame) {
  tree.ShowYears(QSettings(UserSettingsOrganisation(), UserSettingsApplication()).value(kByYearKey, false).toBool());
  // The frame's table outlives the tree while the window closes.
  QPointer<CLeftView> guarded(&tree);
  frame.AddHandler(ID_VIEW_BY_YEAR, [guarded] {
    if (!guarded) return;
    guarded->ShowYears(!guarded->YearsShown());
    QSettings(UserSettingsOrganisation(), UserSettingsApplication()).setValue(kByYearKey, guarded->YearsShown());
  });
  frame.AddUpdateHandler(ID_VIEW_BY_YEAR,
                         [guarded](platform::ui::CommandState& state) { state.checked = guarded && guarded->YearsShown(); });
  if (QAction* item = frame.FindMenuAction(ID_VIEW_BY_YEAR)) item->setCheckable(true);
  frame.Router().Refresh();
}
