#pragma once

#include <QObject>

class QEvent;
class QSplitter;
class QWidget;

namespace zemta {

// Where the build output pane stands under the editor: opened by Zemta when a
// run fails, its height and shown state kept in the per-user settings for the
// next start, however it was shown or hidden (the View menu's item is the
// frame's control-bar command). Hidden until the user or a failed run opens it.
class BuildOutputPlacement : public QObject {
  Q_OBJECT

 public:
  // pane is the splitter's last widget.
  BuildOutputPlacement(QSplitter& splitter, QWidget& pane);

  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StoreHeight() const;

  QSplitter& m_splitter;
  QWidget& m_pane;
};

}  // namespace zemta
