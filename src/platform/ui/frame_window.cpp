#include "platform/ui/frame_window.h"

#include "platform/ui/command_actions.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/document.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace platform::ui {

FrameWindow::FrameWindow() {
  // A new window takes two thirds of the screen, as top-level windows usually start.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableSize() * 2 / 3);
  m_router.SetFrameTarget(this);
  AddHandler(kCommandNextPane, [this] { SwitchPane(1); });
  AddHandler(kCommandPreviousPane, [this] { SwitchPane(-1); });
}

FrameWindow::~FrameWindow() {
  if (m_recentFileList && m_recentPlaceholder) m_recentFileList->SetChangeHandler(nullptr);
}

bool FrameWindow::LoadFrame(const FrameResources& resources, Document& document) {
  m_document = &document;
  m_recentFileList = resources.recentFiles;
  m_strings = resources.strings;
  m_title = resources.title;
  m_router.SetApplicationTarget(resources.application);
  setWindowIcon(resources.icon);
  m_actions.Make(resources.commands, *this, m_router);
  BuildMenuBar(resources);
  connect(&document, &Document::TitleChanged, this, &FrameWindow::UpdateCaption);
  connect(&document, &Document::ModifiedChanged, &m_router, &CommandRouter::RefreshSoon);
  UpdateCaption();
  if (OnCreate() != 0) return false;
  if (!document.Views().empty()) {
    View* first = document.Views().front();
    first->Widget()->setFocus();
    m_router.SetActiveView(first);
  }
  return true;
}

CommandRouter& FrameWindow::Router() { return m_router; }

Document* FrameWindow::AttachedDocument() const { return m_document; }

const StringLookup& FrameWindow::Strings() const { return m_strings; }

QAction* FrameWindow::FindMenuAction(int command) const {
  for (QAction* popup : menuBar()->actions())
    if (popup->menu())
      if (QAction* found = FindCommandAction(*popup->menu(), command)) return found;
  return nullptr;
}

void FrameWindow::ShowStatusMessage(const QString& text) {
  if (auto* bar = findChild<StatusBar*>(QString(), Qt::FindDirectChildrenOnly)) bar->SetMessageText(text);
}

FrameWindow* FrameWindow::Containing(QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (auto* frame = qobject_cast<FrameWindow*>(widget)) return frame;
  return nullptr;
}

int FrameWindow::OnCreate() { return OnCreateClient(*m_document) ? 0 : -1; }

void FrameWindow::AddControlBar(QWidget* bar, int command) {
  QPointer<QWidget> guarded(bar);
  AddHandler(command, [guarded] {
    if (guarded) guarded->setVisible(guarded->isHidden());
  });
  AddUpdateHandler(command, [guarded](CommandState& state) { state.checked = guarded && !guarded->isHidden(); });
  m_router.Refresh();
}

bool FrameWindow::LoadToolBar(QToolBar& toolBar, const ToolBarResource& resource) {
  return m_actions.FillToolBar(toolBar, resource);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  if (m_document && !m_document->AskToSave()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void FrameWindow::BuildMenuBar(const FrameResources& resources) {
  const AddMenuItem addItem = [this](QMenu& menu, const MenuItem& item) { AddMenuCommand(menu, item); };
  for (const MenuItem& popup : resources.menu)
    FillMenu(*menuBar()->addMenu(QString::fromUtf8(popup.text)), popup.items, &m_router, addItem);
  if (!m_recentFileList || !m_recentPlaceholder) return;
  m_recentFileList->SetChangeHandler([this] { UpdateRecentFiles(); });
  UpdateRecentFiles();
}

void FrameWindow::AddMenuCommand(QMenu& menu, const MenuItem& item) {
  if (item.kind == MenuItem::RecentFiles)
    AddRecentFilePlaces(menu, item);
  else if (QAction* action = m_actions.Find(item.command))
    menu.addAction(action);
}

// The greyed place of the recent-file list gives way to the paths while there are any.
void FrameWindow::AddRecentFilePlaces(QMenu& menu, const MenuItem& item) {
  const int places =
      m_recentFileList ? std::min(m_recentFileList->Places(), kCommandRecentLast - kCommandRecentFirst + 1) : 0;
  for (int place = 0; place < places; ++place) {
    if (QAction* action = m_actions.Find(kCommandRecentFirst + place)) {
      menu.addAction(action);
      m_recentFileActions.push_back(action);
    }
  }
  // It holds the place only: no key, button or route reaches it.
  QAction* placeholder = menu.addAction(QString::fromUtf8(item.text));
  if (const QAction* first = m_actions.Find(kCommandRecentFirst)) placeholder->setStatusTip(first->statusTip());
  placeholder->setEnabled(false);
  m_recentPlaceholder = placeholder;
}

void FrameWindow::UpdateRecentFiles() {
  const int count = m_recentFileList ? static_cast<int>(m_recentFileList->Paths().size()) : 0;
  for (int place = 0; place < static_cast<int>(m_recentFileActions.size()); ++place) {
    m_recentFileActions[place]->setVisible(place < count);
    if (place < count) m_recentFileActions[place]->setText(m_recentFileList->MenuText(place));
  }
  m_recentPlaceholder->setVisible(count == 0);
}

void FrameWindow::SwitchPane(int step) {
  if (!m_document) return;
  std::vector<View*> panes;
  std::copy_if(m_document->Views().begin(), m_document->Views().end(), std::back_inserter(panes),
               [](View* view) { return view->Widget()->isVisible(); });
  if (panes.empty()) return;
  const auto active = std::find(panes.begin(), panes.end(), m_router.ActiveView());
  const int count = static_cast<int>(panes.size());
  const int index = active == panes.end() ? 0 : static_cast<int>(active - panes.begin()) + step;
  View* next = panes[static_cast<size_t>((index % count + count) % count)];
  next->Widget()->setFocus(Qt::OtherFocusReason);
  m_router.SetActiveView(next);
}

void FrameWindow::UpdateCaption() {
  const QString documentTitle = m_document ? m_document->Title() : QString();
  setWindowTitle(documentTitle.isEmpty() ? m_title : documentTitle + QStringLiteral(" - ") + m_title);
}

}  // namespace platform::ui
