#include "app/build_output_placement.h"

#include "app/user_settings.h"

#include <QEvent>
#include <QSplitter>

#include <algorithm>

namespace zemta {

BuildOutputPlacement::BuildOutputPlacement(QSplitter& splitter, QWidget& pane)
    : m_splitter(splitter), m_pane(pane) {
  const UserSettings settings;
  const int height = std::max(1, settings.BuildOutputHeight());
  m_splitter.setStretchFactor(0, 1);
  m_splitter.setStretchFactor(1, 0);
  m_splitter.setSizes({std::max(1, m_splitter.height() - height), height});
  m_pane.setVisible(settings.BuildOutputShown());
  // Watched only after the kept state is set, so that a start writes nothing.
  m_pane.installEventFilter(this);
  connect(&m_splitter, &QSplitter::splitterMoved, this, [this] { StoreHeight(); });
}

void BuildOutputPlacement::Show() { m_pane.show(); }

// The pane's own shows and hides only, not those of the window around it.
bool BuildOutputPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_pane && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    UserSettings().SetBuildOutputShown(event->type() == QEvent::ShowToParent);
  }
  return QObject::eventFilter(watched, event);
}

// Only the user's moves of the handle: a hidden pane keeps the height it had.
void BuildOutputPlacement::StoreHeight() const {
  UserSettings().SetBuildOutputHeight(m_splitter.sizes().last());
}

}  // namespace zemta
