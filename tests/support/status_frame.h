#pragma once

#include "platform/ui/frame_window.h"

namespace testsupport {

// A frame window with a status bar and no client of its own: widgets put into
// it show their status messages there.
class StatusFrame : public platform::ui::FrameWindow {
 public:
  StatusFrame();

  // What the message pane shows now.
  QString StatusText() const;

 protected:
  bool OnCreateClient(platform::ui::Document&) override;
};

}  // namespace testsupport
