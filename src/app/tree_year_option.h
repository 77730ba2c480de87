#pragma once

class CLeftView;

namespace platform::ui {
class FrameWindow;
}

namespace zemta {

// The View menu's check item that groups the tree's months by year: off at the
// first start, then as the user left it (kept in the per-user settings). Gives
// the tree the kept choice before its first fill; the command and its check
// mark join the frame's table, so they work wherever the focus is.
void AddTreeYearOption(CLeftView& tree, platform::ui::FrameWindow& frame);

}  // namespace zemta
