#pragma once

#include "platform/ui/command_target.h"
#include "platform/ui/frame_window.h"

class CLeftView;
class CZemtaDoc;
class CZemtaView;
class QTreeWidgetItem;

namespace testsupport {

// A stand-in for the main frame: the tree and the editor side by side (both
// attached to the document, the tree first), a status bar for the messages, and
// the route active view -> document -> frame -> application.
class TestFrame : public platform::ui::FrameWindow {
 public:
  TestFrame(CZemtaDoc& document, platform::ui::CommandTarget& application);
  ~TestFrame() override;

  CLeftView& Tree() const;
  CZemtaView& Editor() const;
  QString StatusText() const;

  // Runs a command by number along the route, as a menu item or key would.
  bool Run(int id);
  // The tree's items, one line each, indented by two blanks per level, with
  // " +" after an expanded item.
  QString TreeOutline() const;
  // The item with the label under the item with the parent label ("" for the top level).
  QTreeWidgetItem* FindItem(const QString& parentLabel, const QString& label) const;
  // A left click on the item, as the user makes it.
  void Click(QTreeWidgetItem* item);
  // The focus to the pane, as a click into it gives it.
  void Focus(QWidget* pane);
  // Types the text at the end of the editor: keys for ASCII and line breaks,
  // input-method commits for the rest (as a Japanese input method sends them).
  void TypeAtEnd(const QString& text);

 protected:
  // The panes are made and attached by the constructor.
  bool OnCreateClient(platform::ui::Document&) override { return true; }

 private:
  CLeftView* m_tree;
  CZemtaView* m_editor;
};

}  // namespace testsupport
