#pragma once

#include <functional>
#include <map>

namespace platform::ui {

// What an update handler decides for a command's menu item, key and button.
struct CommandState {
  bool enabled = true;
  bool checked = false;
};

// Something on a command's route: its table of the commands it handles (and of
// the update handlers that decide their state), keyed by command number.
class CommandTarget {
 public:
  using Handler = std::function<void()>;
  using UpdateHandler = std::function<void(CommandState&)>;

  virtual ~CommandTarget() = default;

  bool HasHandler(int id) const;
  // Runs the command's handler; false when this target has none.
  bool Handle(int id);
  // Runs the command's update handler; false when this target has none.
  bool UpdateState(int id, CommandState& state) const;

  // A later entry for the same number replaces the earlier one.
  void AddHandler(int id, Handler handler);
  void AddUpdateHandler(int id, UpdateHandler handler);

 private:
  std::map<int, Handler> m_handlers;
  std::map<int, UpdateHandler> m_updateHandlers;
};

}  // namespace platform::ui
