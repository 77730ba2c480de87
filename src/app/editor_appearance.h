#pragma once

namespace platform::ui {
class CommandTarget;
class PlainTextView;
}  // namespace platform::ui

namespace zemta {

// The editor's font and zoom: chosen by the user (View menu, Ctrl and the
// wheel), kept in the per-user settings and given back at the next start.
class EditorAppearance {
 public:
  // Shows the kept font and zoom in the editor; the zoom and font commands join
  // the table of commands (the frame's, so they work wherever the focus is).
  EditorAppearance(platform::ui::PlainTextView& editor, platform::ui::CommandTarget& commands);

 private:
  void ZoomTo(int steps);
  void ChooseFont();
  void Store() const;

  platform::ui::PlainTextView& m_editor;
};

}  // namespace zemta
