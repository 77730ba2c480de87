/*
 * Gives the frame a status bar whose indicator text is always empty, and reads messages back by
 * finding that bar among the frame's children.
 */
#include "tests/support/status_frame.h"

#include "platform/ui/status_bar.h"

namespace testsupport {

StatusFrame::StatusFrame() {
  auto* bar = new platform::ui::StatusBar;
  bar->SetIndicators({0}, [](int) { return QString(); });
  setStatusBar(bar);
}

QString StatusFrame::StatusText() const { return findChild<platform::ui::StatusBar*>()->MessageText(); }

bool StatusFrame::OnCreateClient(platform::ui::Document&) { return true; }

}  // namespace testsupport
