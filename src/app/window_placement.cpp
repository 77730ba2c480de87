#include "app/window_placement.h"

#include "app/user_settings.h"

#include <QSplitter>
#include <QWidget>

#include <algorithm>

namespace zemta {

WindowPlacement::WindowPlacement(QWidget& window, QSplitter& treeSplitter)
    : m_window(window), m_treeSplitter(treeSplitter) {
  const UserSettings settings;
  // Nothing kept, or a screen that cannot hold it any more: Qt keeps or fits the window.
  m_window.restoreGeometry(settings.WindowGeometry());
  const int treeWidth = std::max(0, settings.TreeWidth());
  m_treeSplitter.setSizes({treeWidth, std::max(1, m_window.width() - treeWidth)});
}

void WindowPlacement::Store() const {
  UserSettings settings;
  settings.SetWindowGeometry(m_window.saveGeometry());
  settings.SetTreeWidth(m_treeSplitter.sizes().value(0));
}

}  // namespace zemta
