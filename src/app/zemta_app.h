#pragma once

#include "platform/ui/application.h"

namespace platform::ui {
struct FrameResources;
}

// The application: starts the one document with its frame and views, and
// shows the About dialog.
class CZemtaApp : public platform::ui::Application {
 public:
  CZemtaApp();

  bool InitInstance() override;

 private:
  platform::ui::FrameResources MainFrameResources();
  void OnAppAbout();
};
