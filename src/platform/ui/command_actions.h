#pragma once

#include "platform/ui/resource_types.h"

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QToolBar;
class QWidget;

namespace platform::ui {

class CommandRouter;

// An action that stands for the command: its text is the menu text with the
// first key's name after a tab, its status-bar prompt the prompt before "\n",
// its tool tip (and its text on a tool bar) the prompt after it. It has no
// keys of its own: CommandActions gives them.
QAction* MakeCommandAction(const CommandResource& command, QObject* parent);
// The command an action stands for; 0 for none.
int CommandOf(const QAction* action);
// The table's row for the command; null when there is none.
const CommandResource* FindCommand(const std::vector<CommandResource>& table, int id);

// Adds a menu's command or recent-file item.
using AddMenuItem = std::function<void(QMenu& menu, const MenuItem& item)>;
// Fills the menu with its separators and popups, and with the items addItem
// adds; with a router the menus refresh their commands before they open.
void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, CommandRouter* router, const AddMenuItem& addItem);
// A context menu's items as actions of its own, with the table's prompts; the
// view runs the chosen one along its own route.
void FillContextMenu(QMenu& menu, const std::vector<MenuItem>& items, const std::vector<CommandResource>& table);
// The first action of the menu or its submenus that stands for the command.
QAction* FindCommandAction(const QMenu& menu, int command);

// The one action of each command of a window: the menus, the keys and the
// tool bar share it, and the router runs it and keeps it enabled and checked.
class CommandActions {
 public:
  // One action per command of the table, a child of window that answers to
  // the command's keys while the window is active.
  void Make(const std::vector<CommandResource>& table, QWidget& window, CommandRouter& router);
  // Null for a command the table does not hold.
  QAction* Find(int command) const;
  // Puts the commands' actions on the tool bar in the resource's order, each
  // with its image from the strip; false when a button's command is not in
  // the table, has no image, or the strip is too small for its image.
  bool FillToolBar(QToolBar& toolBar, const ToolBarResource& resource) const;

 private:
  std::vector<CommandResource> m_table;
  std::map<int, QAction*> m_actions;
};

}  // namespace platform::ui
