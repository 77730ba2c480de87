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

namespace {

std::vector<CommandRouter*>& Routers() {
  static std::vector<CommandRouter*> routers;
  return routers;
}

}  // namespace

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {
  Routers().push_back(this);
  connect(qApp, &QApplication::focusChanged, this, &CommandRouter::OnFocusChanged);
}

CommandRouter::~CommandRouter() { std::erase(Routers(), this); }

void CommandRouter::SetFrameTarget(CommandTarget* frame) { m_frame = frame; }

void CommandRouter::SetApplicationTarget(CommandTarget* application) { m_application = application; }

void CommandRouter::SetActiveView(View* view) {
  m_activeView = view;
  Refresh();
}

View* CommandRouter::ActiveView() const { return m_activeView; }

std::vector<CommandTarget*> CommandRouter::Route() const {
  std::vector<CommandTarget*> route;
  if (m_activeView) route = m_activeView->OwnRoute();
  for (CommandTarget* target : {m_frame, m_application})
    if (target) route.push_back(target);
  return route;
}

CommandState CommandRouter::State(int id) const { return StateAlong(Route(), id); }

bool CommandRouter::Run(int id) {
  const bool ran = RunAlong(Route(), id);
  ScheduleRefresh();
  return ran;
}

void CommandRouter::Bind(QAction* action, int id) {
  m_bindings.push_back({action, id});
  connect(action, &QAction::triggered, this, [this, id] { Run(id); });
  ScheduleRefresh();
}

void CommandRouter::WatchMenu(QMenu* menu) { connect(menu, &QMenu::aboutToShow, this, &CommandRouter::Refresh); }

void CommandRouter::Refresh() {
  m_refreshPending = false;
  std::erase_if(m_bindings, [](const Binding& binding) { return binding.action.isNull(); });
  const std::vector<CommandTarget*> route = Route();
  for (const Binding& binding : m_bindings) {
    const CommandState state = StateAlong(route, binding.id);
    binding.action->setEnabled(state.enabled);
    if (binding.action->isCheckable()) binding.action->setChecked(state.checked);
  }
}

void CommandRouter::RefreshSoon() {
  for (CommandRouter* router : Routers()) router->ScheduleRefresh();
}

CommandState CommandRouter::StateAlong(const std::vector<CommandTarget*>& route, int id) {
  CommandState state;
  for (const CommandTarget* target : route)
    if (target->UpdateState(id, state)) return state;
  state.enabled = std::any_of(route.begin(), route.end(),
                              [id](const CommandTarget* target) { return target->HasHandler(id); });
  return state;
}

bool CommandRouter::RunAlong(const std::vector<CommandTarget*>& route, int id) {
  if (!StateAlong(route, id).enabled) return false;
  try {
    for (CommandTarget* target : route)
      if (target->Handle(id)) return true;
  } catch (const FileError& error) {
    ReportFileError(error, QApplication::activeWindow());
    return true;
  }
  return false;
}

void CommandRouter::ForgetView(View* view) {
  for (CommandRouter* router : Routers())
    if (router->m_activeView == view) router->SetActiveView(nullptr);
}

void CommandRouter::OnFocusChanged(QWidget*, QWidget* now) {
  if (View* view = View::Containing(now))
    SetActiveView(view);
  else
    Refresh();
}

void CommandRouter::ScheduleRefresh() {
  if (m_refreshPending) return;
  m_refreshPending = true;
  QTimer::singleShot(0, this, &CommandRouter::Refresh);
}

}  // namespace platform::ui
