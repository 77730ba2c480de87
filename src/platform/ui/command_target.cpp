/*
 * Looks commands up in two separate tables, one for handlers and one for update handlers, so a
 * command can have either without the other; the bool results tell the caller whether this target
 * had an entry.
 */
#include "platform/ui/command_target.h"

namespace platform::ui {

bool CommandTarget::HasHandler(int id) const { return m_handlers.count(id) != 0; }

bool CommandTarget::Handle(int id) {
  const auto found = m_handlers.find(id);
  if (found == m_handlers.end()) return false;
  // A copy: the handler may replace its own table entry while it runs.
  const Handler handler = found->second;
  handler();
  return true;
}

bool CommandTarget::UpdateState(int id, CommandState& state) const {
  const auto found = m_updateHandlers.find(id);
  if (found == m_updateHandlers.end()) return false;
  // The state is passed by reference, so whatever the handler leaves alone keeps the caller's
  // value.
  found->second(state);
  return true;
}

void CommandTarget::AddHandler(int id, Handler handler) { m_handlers[id] = std::move(handler); }

void CommandTarget::AddUpdateHandler(int id, UpdateHandler handler) {
  m_updateHandlers[id] = std::move(handler);
}

}  // namespace platform::ui
