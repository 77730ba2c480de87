#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform::ui {

class CommandTarget;
struct CommandState;
class View;

// Sends commands along the route active view -> its document -> frame ->
// application. The first target on the route with an update handler decides a
// command's state; without one, a command is enabled exactly when some target
// on the route handles it. Bound actions follow that state: it is refreshed
// when the focus moves to another view, before a watched menu opens, and soon
// after RefreshSoon(). A view destroyed while active leaves the route.
class CommandRouter : public QObject {
  Q_OBJECT

 public:
  explicit CommandRouter(QObject* parent = nullptr);
  ~CommandRouter() override;

  void SetFrameTarget(CommandTarget* frame);
  void SetApplicationTarget(CommandTarget* application);
  // The view whose commands come first; the focus entering a view makes it active.
  // Kept by its widget, so that the view leaves the route when the widget goes.
  void SetActiveView(View* view);
  View* ActiveView() const;

  std::vector<CommandTarget*> Route() const;
  CommandState State(int id) const;
  // Runs the command when it is enabled; false when it is disabled.
  bool Run(int id);

  // The action runs the command when triggered and follows its state.
  void Bind(QAction* action, int id);
  // Refreshes the bound actions before the menu opens.
  void WatchMenu(QMenu* menu);
  // Sets every bound action from its command's state now.
  void Refresh();

  // Refreshes once the event loop is idle again (the selection, the undo
  // history or the modified flag may have changed).
  void RefreshSoon();

  // The state and the run of a command along any route (a view's context
  // menu uses the view and its document). A file error raised by a handler is
  // shown to the user, and the command counts as run.
  static CommandState StateAlong(const std::vector<CommandTarget*>& route, int id);
  static bool RunAlong(const std::vector<CommandTarget*>& route, int id);

 private:
  struct Binding {
    QPointer<QAction> action;
    int id;
  };

  void OnFocusChanged(QWidget* old, QWidget* now);

  CommandTarget* m_frame = nullptr;
  CommandTarget* m_application = nullptr;
  QPointer<QWidget> m_activeWidget;
  std::vector<Binding> m_bindings;
  bool m_refreshPending = false;
};

}  // namespace platform::ui
