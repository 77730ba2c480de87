#pragma once

#include <QKeyCombination>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// The data forms of menus, accelerator tables and tool bars: resources are
// written as these and built into actions by the window layer.
namespace platform::ui {

// A string-table text by number; "" when the table holds nothing under it.
using StringLookup = std::function<QString(int id)>;

struct MenuItem {
  enum Kind { Command, Separator, Popup };
  Kind kind = Command;
  const char* text = "";  // UTF-8; "\t" separates the shortcut text
  int command = 0;
  bool greyed = false;
  std::vector<MenuItem> items;  // a popup's items
};

struct Accelerator {
  QKeyCombination keys;
  int command = 0;
};

// A tool bar's buttons: the n-th image of the bitmap strip (images side by
// side, each buttonSize) belongs to the n-th button; command 0 is a separator.
struct ToolBarResource {
  QSize buttonSize;
  const char* bitmap = "";  // a Qt resource path
  std::vector<int> buttons;
};

}  // namespace platform::ui
