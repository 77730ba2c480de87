#pragma once

#include "platform/ui/application.h"
#include "platform/ui/qt_translations.h"

namespace platform::ui {
struct FrameResources;
}

// The application: starts the one document with its frame and views, and
// shows the About dialog. Qt's own texts are Japanese while it lives.
class CZemtaApp : public platform::ui::Application {
 public:
  CZemtaApp();

  bool InitInstance() override;

 private:
  platform::ui::FrameResources MainFrameResources();
  void OnAppAbout();

  platform::ui::QtTranslations m_qtTexts;
};
