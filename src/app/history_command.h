#pragma once

class CZemtaDoc;
class CZemtaView;

namespace platform::ui {
class FrameWindow;
}

// The View menu's "履歴", also at the foot of the editor's context menu: the open entry's kept versions in a dialog
// beside the editor, from which one goes back into the editor as one edit that undo takes back (nothing is written
// until the user saves), and the deleted entries, one of which a version brings back as its file. Always on: the
// deleted entries are there to see also while no entry is open, or the open one has no versions.
void AddHistoryCommand(CZemtaDoc& document, CZemtaView& editor, platform::ui::FrameWindow& frame);
