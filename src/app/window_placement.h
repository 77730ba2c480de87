#pragma once

class QSplitter;
class QWidget;

namespace zemta {

// The main window's size, place and state and the width of the tree's side,
// as the user left them at the last close (in the per-user settings). The
// build output pane's height is its own placement's business.
class WindowPlacement {
 public:
  // Gives the window and the splitter what was kept; before the window's
  // first show, so that it opens where it stood and does not jump there.
  // treeSplitter's first widget is the tree's side, which keeps its width
  // when the window grows.
  WindowPlacement(QWidget& window, QSplitter& treeSplitter);

  // At the window's close.
  void Store() const;

 private:
  QWidget& m_window;
  QSplitter& m_treeSplitter;
};

}  // namespace zemta
