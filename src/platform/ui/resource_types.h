#pragma once

#include <QKeyCombination>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The data forms of the command table, menus and tool bars: resources are
// written as these and built into actions by the window layer.
namespace platform::ui {

// A string-table text by number; "" when the table holds nothing under it.
using StringLookup = std::function<QString(int id)>;

inline constexpr int kNoImage = -1;

// One command: everything its action shows and answers to. The menus, the
// keys and the tool bar share that one action.
struct CommandResource {
  // A row leaves out, from its end, what the command does not have.
  CommandResource(int id, const char* text = "", std::vector<QKeyCombination> keys = {}, const char* prompt = "",
                  int image = kNoImage, bool checkable = false)
      : id(id), text(text), keys(std::move(keys)), prompt(prompt), image(image), checkable(checkable) {}

  int id;
  const char* text;                   // the menu item's text without its key, UTF-8; "" when no menu names it
  std::vector<QKeyCombination> keys;  // the menu item names the first
  const char* prompt;                 // the status-bar prompt, then "\n" and the tool tip; "" for none
  int image;                          // its image on the tool bar's strip
  bool checkable;                     // its menu item has a check mark while the command is on
};

// A menu's item. The frame's menus show each command with its table text; a
// context menu may name it its own way.
struct MenuItem {
  enum Kind { Command, Separator, Popup, RecentFiles };
  MenuItem(Kind kind, int command = 0, const char* text = "", std::vector<MenuItem> items = {})
      : kind(kind), command(command), text(text), items(std::move(items)) {}

  Kind kind;
  int command;
  // A popup's title; a context menu's own text for the command ("" for the
  // table's); the greyed text of the recent-file places while they are empty.
  const char* text;
  std::vector<MenuItem> items;  // a popup's items
};

// A tool bar's buttons, in order (command 0 is a separator); each button
// shows its command's image of the bitmap strip (images side by side, each
// buttonSize).
struct ToolBarResource {
  QSize buttonSize;
  const char* bitmap = "";  // a Qt resource path
  std::vector<int> buttons;
};

}  // namespace platform::ui
