#pragma once

#include "platform/ui/lock_keys.h"
#include "platform/ui/resource_types.h"

#include <QStatusBar>

#include <memory>
#include <utility>
#include <vector>

class QLabel;

namespace platform::ui {

class ElidedLabel;

// The string that the message pane shows while no prompt and no message is there.
inline constexpr int kStringIdleMessage = 57345;

// A status bar of panes: the first (id 0) is the message pane, stretched; the
// others show the string-table text of their id. The message pane shows a
// prompt while a menu item or button is hovered, and its resting text
// otherwise: the idle text until the frame shows a status message (SetMessageText).
// The other panes are greyed until something shows in them: a text of the
// program's own, or the state of a lock key (lit while it is on).
// A message too long for its pane is shortened in the middle and shown whole in
// the pane's tool tip: no message changes the window's size.
class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Makes the panes; false when the first id is not the message pane.
  bool SetIndicators(const std::vector<int>& ids, const StringLookup& strings);

  // The resting text of the message pane.
  void SetMessageText(const QString& text);
  // What the message pane shows now.
  QString MessageText() const;
  // The texts of the panes after the message pane.
  QStringList IndicatorTexts() const;
  // Shows a text of the program's own in the pane of the id, which is no
  // longer greyed from then on; false when there is no such pane.
  bool SetPaneText(int id, const QString& text);
  // The panes of the ids follow their lock keys as the window system tells
  // them (LockKeys::ForWindowSystem); where it tells nothing they stay greyed.
  void ShowLockKeys(const std::vector<std::pair<int, LockKey>>& panes);
  // Whether the pane of the id shows its text lit, not greyed.
  bool IsPaneLit(int id) const;

 private:
  ElidedLabel* m_message = nullptr;
  QLabel* Pane(int id) const;
  void OnLockKeysChanged();

  std::vector<std::pair<int, QLabel*>> m_indicators;
  std::unique_ptr<LockKeys> m_lockKeys;
  std::vector<std::pair<QLabel*, LockKey>> m_lockPanes;
};

}  // namespace platform::ui
