#pragma once

#include "platform/ui/command_actions.h"
#include "platform/ui/command_router.h"
#include "platform/ui/command_target.h"
#include "platform/ui/resource_types.h"

#include <QIcon>
#include <QMainWindow>

#include <map>
#include <vector>

namespace platform::ui {

class Document;
class RecentFileList;

// What the frame window loads: its commands, its menu bar, icon and the
// application title that ends its caption; and what the application hands it:
// the recent-file list its menu shows and the last target of its route.
struct FrameResources {
  std::vector<CommandResource> commands;
  std::vector<MenuItem> menu;  // the menu bar's popups
  QIcon icon;
  StringLookup strings;
  QString title;
  RecentFileList* recentFiles = nullptr;  // outlives the frame; null for none
  CommandTarget* application = nullptr;   // outlives the frame; null for none
};

// The main frame of the document/view framework: makes one action per command
// that its menus, keys and tool bar share, routes the commands (active view,
// document, frame, application), shows its document's title in the caption,
// keeps the recent-file places of the menu, shows and hides its bars (the
// command's check mark says whether one is shown), moves the focus between the
// panes (forwards and backwards), shows the status messages of its views and
// asks the save question before it closes.
class FrameWindow : public QMainWindow, public CommandTarget {
  Q_OBJECT

 public:
  FrameWindow();
  ~FrameWindow() override;

  // Command actions, menu bar, icon and caption, then the creation handler,
  // then the first view becomes the active one; false when creating failed.
  bool LoadFrame(const FrameResources& resources, Document& document);

  CommandRouter& Router();
  Document* AttachedDocument() const;
  const StringLookup& Strings() const;
  // The command's action where the menu bar shows it, or null.
  QAction* FindMenuAction(int command) const;
  // The resting text of the message pane of the frame's StatusBar; nowhere
  // while the frame has none.
  void ShowStatusMessage(const QString& text);

  // The frame window that holds widget, or null.
  static FrameWindow* Containing(QWidget* widget);

 protected:
  // The creation handler; the default makes the client area. 0, or -1 on failure.
  virtual int OnCreate();
  // Makes the client area with the views attached to the document; false on failure.
  virtual bool OnCreateClient(Document& document) = 0;
  // Puts the commands' actions on the tool bar; false when it cannot show one.
  bool LoadToolBar(QToolBar& toolBar, const ToolBarResource& resource);
  // The bar that the command shows and hides.
  void AddControlBar(QWidget* bar, int command);

  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenuBar(const FrameResources& resources);
  void AddMenuCommand(QMenu& menu, const MenuItem& item);
  void AddRecentFilePlaces(QMenu& menu, const MenuItem& item);
  void UpdateRecentFiles();
  void SwitchPane(int step);
  void UpdateCaption();

  CommandRouter m_router;
  CommandActions m_actions;
  Document* m_document = nullptr;
  RecentFileList* m_recentFileList = nullptr;
  StringLookup m_strings;
  QString m_title;
  QAction* m_recentPlaceholder = nullptr;
  std::vector<QAction*> m_recentFileActions;
};

}  // namespace platform::ui
