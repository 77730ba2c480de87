#pragma once

#include "platform/ui/resource_types.h"

class QAction;
class QMenu;
class QObject;
class QToolBar;

namespace platform::ui {

class CommandRouter;

// An action that stands for a command: its status-bar prompt is the command's
// string-table text before "\n", its tool tip the text after it.
QAction* MakeCommandAction(const QString& text, int command, const StringLookup& strings, QObject* parent);
// The command an action stands for; 0 for none.
int CommandOf(const QAction* action);

// Fills the menu with the items; with a router the commands are bound to it
// (a context menu runs the chosen action's command along its own route).
void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, const StringLookup& strings, CommandRouter* router);
// The first action of the menu or its submenus that stands for the command.
QAction* FindCommandAction(const QMenu& menu, int command);

// Buttons and separators from the resource, bound to the router; false when
// the bitmap holds fewer images than buttons.
bool FillToolBar(QToolBar& toolBar, const ToolBarResource& resource, const StringLookup& strings,
                 CommandRouter& router);

}  // namespace platform::ui
