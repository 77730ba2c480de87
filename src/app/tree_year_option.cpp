#include "app/tree_year_option.h"

#include "app/user_settings.h"
#include "app/left_view.h"
#include "platform/ui/frame_window.h"
#include "res/command_ids.h"

#include <QPointer>

#include <memory>

namespace zemta {

void AddTreeYearOption(CLeftView& tree, platform::ui::FrameWindow& frame) {
  // The check mark reads the choice, never the tree: the frame refreshes its
  // commands on focus changes while the window's children are being destroyed.
  auto shown = std::make_shared<bool>(UserSettings().TreeByYear());
  tree.ShowYears(*shown);
  QPointer<CLeftView> guarded(&tree);
  frame.AddHandler(ID_VIEW_BY_YEAR, [guarded, shown] {
    if (!guarded) return;
    *shown = !*shown;
    guarded->ShowYears(*shown);
    UserSettings().SetTreeByYear(*shown);
  });
  frame.AddUpdateHandler(ID_VIEW_BY_YEAR, [shown](platform::ui::CommandState& state) { state.checked = *shown; });
  frame.Router().Refresh();
}

}  // namespace zemta
