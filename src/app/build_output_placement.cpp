#include "app/build_output_placement.h"

#include "app/user_settings.h"
#include "platform/ui/command_target.h"
#include "res/command_ids.h"

#include <QPointer>
#include <QSettings>
#include <QSplitter>

namespace {

constexpr char kShownKey[] = "BuildOutput/Shown";
constexpr char kHeightKey[] = "BuildOutput/Height";
constexpr int kFirstHeight = 150;

}  // namespace

CBuildOutputPlacement::CBuildOutputPlacement(QSplitter& splitter, QWidget& pane, platform::ui::CommandTarget& commands)
    : m_splitter(splitter), m_pane(pane) {
  const QSettings settings(UserSettingsOrganisation(), UserSettingsApplication());
  const int height = std::max(1, settings.value(kHeightKey, kFirstHeight).toInt());
  m_splitter.setStretchFactor(0, 1);
  m_splitter.setStretchFactor(1, 0);
  m_splitter.setSizes({std::max(1, m_splitter.height() - height), height});
  m_pane.setVisible(settings.value(kShownKey, false).toBool());
  QObject::connect(&m_splitter, &QSplitter::splitterMoved, [this] { StoreHeight(); });
  // The frame's table outlives its widgets while it is taken down.
  QPointer<QWidget> guarded(&m_pane);
  commands.AddHandler(ID_VIEW_BUILD_OUTPUT, [this, guarded] {
    if (guarded) SetShown(guarded->isHidden());
  });
  commands.AddUpdateHandler(ID_VIEW_BUILD_OUTPUT, [guarded](platform::ui::CommandState& state) {
    state.checked = guarded && !guarded->isHidden();
  });
}

void CBuildOutputPlacement::Show() { SetShown(true); }

void CBuildOutputPlacement::SetShown(bool shown) {
  m_pane.setVisible(shown);
  QSettings(UserSettingsOrganisation(), UserSettingsApplication()).setValue(kShownKey, shown);
}

// Only the user's moves of the handle: a hidden pane keeps the height it had.
void CBuildOutputPlacement::StoreHeight() const {
  QSettings(UserSettingsOrganisation(), UserSettingsApplication()).setValue(kHeightKey, m_splitter.sizes().last());
}
