#pragma once

class QSplitter;
class QWidget;

namespace platform::ui {
class CommandTarget;
}

// Where the build output pane stands under the editor: shown or hidden from the
// View menu (checked while shown), opened by Zemta when a run fails, its height
// and shown state kept in the per-user settings for the next start. Hidden
// until the user or a failed run opens it.
class CBuildOutputPlacement {
 public:
  // pane is the splitter's last widget.
  CBuildOutputPlacement(QSplitter& splitter, QWidget& pane, platform::ui::CommandTarget& commands);

  void Show();

 private:
  void SetShown(bool shown);
  void StoreHeight() const;

  QSplitter& m_splitter;
  QWidget& m_pane;
};
