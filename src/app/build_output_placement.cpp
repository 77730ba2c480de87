#include "app/build_output_placement.h"

#include "app/user_settings.h"

#include <QEvent>
#include <QSettings>
#include <QSplitter>

namespace {

constexpr char kShownKey[] = "BuildOutput/Shown";
constexpr char kHeightKey[] = "BuildOutput/Height";
constexpr int kFirstHeight = 150;

}  // namespace

CBuildOutputPlacement::CBuildOutputPlacement(QSplitter& splitter, QWidget& pane)
    : m_splitter(splitter), m_pane(pane) {
  const QSettings settings(UserSettingsOrganisation(), UserSettingsApplication());
  const int height = std::max(1, settings.value(kHeightKey, kFirstHeight).toInt());
  m_splitter.setStretchFactor(0, 1);
  m_splitter.setStretchFactor(1, 0);
  m_splitter.setSizes({std::max(1, m_splitter.height() - height), height});
  m_pane.setVisible(settings.value(kShownKey, false).toBool());
  // Watched only after the kept state is set, so that a start writes nothing.
  m_pane.installEventFilter(this);
  connect(&m_splitter, &QSplitter::splitterMoved, this, [this] { StoreHeight(); });
}

void CBuildOutputPlacement::Show() { m_pane.show(); }

// The pane's own shows and hides only, not those of the window around it.
bool CBuildOutputPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_pane && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    QSettings(UserSettingsOrganisation(), UserSettingsApplication())
        .setValue(kShownKey, event->type() == QEvent::ShowToParent);
  }
  return QObject::eventFilter(watched, event);
}

// Only the user's moves of the handle: a hidden pane keeps the height it had.
void CBuildOutputPlacement::StoreHeight() const {
  QSettings(UserSettingsOrganisation(), UserSettingsApplication()).setValue(kHeightKey, m_splitter.sizes().last());
}
