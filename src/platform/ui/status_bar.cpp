#include "platform/ui/status_bar.h"

#include "platform/ui/elided_label.h"

#include <QLabel>

namespace platform::ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {}

bool StatusBar::SetIndicators(const std::vector<int>& ids, const StringLookup& strings) {
  if (ids.empty() || ids.front() != 0 || m_message) return false;
  // A normal widget: a prompt hides it while it shows, and it comes back after.
  m_message = new ElidedLabel(strings(kStringIdleMessage), this);
  addWidget(m_message, 1);
  for (auto id = ids.begin() + 1; id != ids.end(); ++id) {
    auto* pane = new QLabel(strings(*id), this);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setEnabled(false);
    addPermanentWidget(pane);
    m_indicators.emplace_back(*id, pane);
  }
  return true;
}

void StatusBar::SetMessageText(const QString& text) {
  if (m_message) m_message->SetFullText(text);
}

QString StatusBar::MessageText() const {
  if (!currentMessage().isEmpty() || !m_message) return currentMessage();
  return m_message->FullText();
}

QStringList StatusBar::IndicatorTexts() const {
  QStringList texts;
  for (const auto& [id, pane] : m_indicators) texts.append(pane->text());
  return texts;
}

bool StatusBar::SetPaneText(int id, const QString& text) {
  QLabel* pane = Pane(id);
  if (!pane) return false;
  pane->setEnabled(true);
  pane->setText(text);
  return true;
}

void StatusBar::ShowLockKeys(const std::vector<std::pair<int, LockKey>>& panes) {
  m_lockPanes.clear();
  for (const auto& [id, key] : panes)
    if (QLabel* pane = Pane(id)) m_lockPanes.emplace_back(pane, key);
  m_lockKeys = LockKeys::ForWindowSystem();
  if (!m_lockKeys) return;
  connect(m_lockKeys.get(), &LockKeys::Changed, this, &StatusBar::OnLockKeysChanged);
  OnLockKeysChanged();
}

bool StatusBar::IsPaneLit(int id) const {
  const QLabel* pane = Pane(id);
  return pane && pane->isEnabled();
}

QLabel* StatusBar::Pane(int id) const {
  for (const auto& [paneId, pane] : m_indicators)
    if (paneId == id) return pane;
  return nullptr;
}

void StatusBar::OnLockKeysChanged() {
  for (const auto& [pane, key] : m_lockPanes) pane->setEnabled(m_lockKeys->IsOn(key));
}

}  // namespace platform::ui
