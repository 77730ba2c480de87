#include "res/accelerators.h"

#include "platform/ui/command_ids.h"
#include "res/command_ids.h"

#include <map>

namespace res {

namespace {

namespace ui = platform::ui;

std::vector<ui::Accelerator> MainAccelerators() {
  const auto ctrl = Qt::ControlModifier;
  const auto shift = Qt::ShiftModifier;
  const auto alt = Qt::AltModifier;
  return {
      {ctrl | Qt::Key_N, ui::kCommandFileNew},      {ctrl | Qt::Key_O, ui::kCommandFileOpen},
      {ctrl | Qt::Key_S, ui::kCommandFileSave},     {ctrl | Qt::Key_P, ui::kCommandPrint},
      {ctrl | Qt::Key_Z, ui::kCommandUndo},         {alt | Qt::Key_Backspace, ui::kCommandUndo},
      {ctrl | Qt::Key_Y, ui::kCommandRedo},         {ctrl | shift | Qt::Key_Z, ui::kCommandRedo},
      // "+" is a shifted key on most keyboards, "=" beside it on some.
      {ctrl | Qt::Key_Plus, ID_VIEW_ZOOM_IN},       {ctrl | shift | Qt::Key_Plus, ID_VIEW_ZOOM_IN},
      {ctrl | Qt::Key_Equal, ID_VIEW_ZOOM_IN},      {ctrl | Qt::Key_Minus, ID_VIEW_ZOOM_OUT},
      {ctrl | Qt::Key_0, ID_VIEW_ZOOM_RESET},
      {ctrl | Qt::Key_PageDown, ID_VIEW_NEXT_ENTRY},  {ctrl | Qt::Key_PageUp, ID_VIEW_PREVIOUS_ENTRY},
      {ctrl | Qt::Key_F, ID_EDIT_FIND},             {ctrl | Qt::Key_H, ID_EDIT_REPLACE},
      {QKeyCombination(Qt::Key_F3), ID_EDIT_FIND_NEXT},
      {shift | Qt::Key_F3, ID_EDIT_FIND_PREVIOUS},
      {ctrl | shift | Qt::Key_F, ID_EDIT_SEARCH_ENTRIES},
      {ctrl | Qt::Key_X, ui::kCommandCut},          {shift | Qt::Key_Delete, ui::kCommandCut},
      {ctrl | Qt::Key_C, ui::kCommandCopy},         {ctrl | Qt::Key_Insert, ui::kCommandCopy},
      {ctrl | Qt::Key_V, ui::kCommandPaste},        {shift | Qt::Key_Insert, ui::kCommandPaste},
      {QKeyCombination(Qt::Key_F5), ID_BUILD_AND_OPEN},
      {QKeyCombination(Qt::Key_F6), ui::kCommandNextPane},
      {shift | Qt::Key_F6, ui::kCommandPreviousPane},
  };
}

}  // namespace

const std::vector<ui::Accelerator>& FindAccelerators(int id) {
  static const std::map<int, std::vector<ui::Accelerator>> tables = {{kMainFrame, MainAccelerators()}};
  return tables.at(id);
}

}  // namespace res
