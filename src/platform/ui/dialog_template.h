#pragma once

#include <vector>

// A dialog described as data: its controls with ids, texts and rectangles in
// dialog units, built into widgets by TemplateDialog.
namespace platform::ui {

inline constexpr int kNoId = -1;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

enum class ControlKind { Label, Edit, PushButton, CheckBox, RadioButton, GroupBox, ListView, TreeView, Frame, Icon };

// Only the style bits that change how a control is built or exchanged.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleDefaultButton = 1u << 0,
  kStyleMultiLine = 1u << 1,       // edit: several lines, Enter inserts a line break
  kStyleGroupStart = 1u << 2,      // a radio group runs from here up to the next group start
  kStyleMultiSelection = 1u << 3,  // list: several rows at once (else one)
  kStyleBorder = 1u << 4,
  kStyleTreeButtons = 1u << 5,
  kStyleTreeLines = 1u << 6,
  kStyleTreeLinesAtRoot = 1u << 7,
  kStylePassword = 1u << 8,  // edit: shows what is typed as dots
};

struct DialogRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlTemplate {
  int id = kNoId;
  ControlKind kind = ControlKind::Label;
  const char* text = "";  // UTF-8; for an icon, the image's resource path
  DialogRect rect;
  unsigned style = kStyleNone;
  int buddy = kNoId;  // a label: the id of the field it names
};

enum class DialogKind { Modal, Child };

// Where room opens when a dialog is made larger, in its template's dialog
// units: what starts at or beyond a line moves on, what the line crosses grows
// with the dialog. 0 for a direction in which the dialog keeps its size.
struct DialogStretch {
  int x = 0;
  int y = 0;
};

struct DialogTemplate {
  int id = 0;
  DialogKind kind = DialogKind::Modal;
  const char* caption = "";
  const char* fontFace = "";
  int pointSize = 9;
  int width = 0;
  int height = 0;
  DialogStretch stretch = {};
  std::vector<ControlTemplate> controls;  // in tab order
};

}  // namespace platform::ui
