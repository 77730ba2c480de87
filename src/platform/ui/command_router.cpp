/*
 * Sends a command number along a route of targets: those of the active view, then the frame, then
 * the application. Actions bound to a number run it when triggered, and Refresh sets their enabled
 * and checked states by asking the same route. Focus changes choose the active view. Running and
 * binding put the refresh off to the event loop, while a menu about to open refreshes at once.
 */
#include "platform/ui/command_router.h"

#include "platform/io/file_io.h"
#include "platform/ui/command_target.h"
#include "platform/ui/document.h"
#include "platform/ui/file_error_report.h"
#include "platform/ui/view.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace platform::ui {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {
  connect(qApp, &QApplication::focusChanged, this, &CommandRouter::OnFocusChanged);
}

CommandRouter::~CommandRouter() = default;

void CommandRouter::SetFrameTarget(CommandTarget* frame) { m_frame = frame; }

void CommandRouter::SetApplicationTarget(CommandTarget* application) { m_application = application; }

void CommandRouter::SetActiveView(View* view) {
  m_activeWidget = view ? view->Widget() : nullptr;
  Refresh();
}

// The widget is the view, mixed in; a widget being destroyed is no view any more.
View* CommandRouter::ActiveView() const { return dynamic_cast<View*>(m_activeWidget.data()); }

std::vector<CommandTarget*> CommandRouter::Route() const {
  std::vector<CommandTarget*> route;
  // The order is the precedence: an earlier target that answers hides the later ones.
  if (View* active = ActiveView()) route = active->OwnRoute();
  for (CommandTarget* target : {m_frame, m_application})
    if (target) route.push_back(target);
  return route;
}

CommandState CommandRouter::State(int id) const { return StateAlong(Route(), id); }

bool CommandRouter::Run(int id) {
  const bool ran = RunAlong(Route(), id);
  // Also after a command that did not run, so the actions show the current state again.
  RefreshSoon();
  return ran;
}

void CommandRouter::Bind(QAction* action, int id) {
  m_bindings.push_back({action, id});
  connect(action, &QAction::triggered, this, [this, id] { Run(id); });
  RefreshSoon();
}

void CommandRouter::WatchMenu(QMenu* menu) { connect(menu, &QMenu::aboutToShow, this, &CommandRouter::Refresh); }

void CommandRouter::Refresh() {
  // Cleared first, so that a request made during this pass can queue another.
  m_refreshPending = false;
  // Destroyed actions must be dropped before the loop below dereferences them.
  std::erase_if(m_bindings, [](const Binding& binding) { return binding.action.isNull(); });
  const std::vector<CommandTarget*> route = Route();
  for (const Binding& binding : m_bindings) {
    const CommandState state = StateAlong(route, binding.id);
    binding.action->setEnabled(state.enabled);
    if (binding.action->isCheckable()) binding.action->setChecked(state.checked);
  }
}

// The first target that updates the state decides it. If none does, the command is enabled exactly
// when some target on the route has a handler for it.
CommandState CommandRouter::StateAlong(const std::vector<CommandTarget*>& route, int id) {
  CommandState state;
  for (const CommandTarget* target : route)
    if (target->UpdateState(id, state)) return state;
  state.enabled = std::any_of(route.begin(), route.end(),
                              [id](const CommandTarget* target) { return target->HasHandler(id); });
  return state;
}

bool CommandRouter::RunAlong(const std::vector<CommandTarget*>& route, int id) {
  // Keeps a disabled command from running even when Run is called directly rather than through a
  // greyed action.
  if (!StateAlong(route, id).enabled) return false;
  try {
    for (CommandTarget* target : route)
      if (target->Handle(id)) return true;
  } catch (const FileError& error) {
    // A file error counts as handled: it is reported here and the remaining targets are not tried.
    // Other exceptions pass through to the caller.
    ReportFileError(error, QApplication::activeWindow());
    return true;
  }
  return false;
}

void CommandRouter::OnFocusChanged(QWidget*, QWidget* now) {
  // Focus on a widget outside any view leaves the active view as it was, so its commands still
  // reach it.
  if (View* view = View::Containing(now))
    SetActiveView(view);
  else
    Refresh();
}

void CommandRouter::RefreshSoon() {
  // Folds many requests into one: binding twenty actions in a row costs a single pass.
  if (m_refreshPending) return;
  m_refreshPending = true;
  QTimer::singleShot(0, this, &CommandRouter::Refresh);
}

}  // namespace platform::ui
