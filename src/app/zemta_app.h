#pragma once

#include "platform/ui/application.h"
#include "platform/ui/qt_translations.h"

#include <memory>

class CMainFrame;
class QWidget;

namespace platform::ui {
class Document;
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
  std::unique_ptr<QWidget> MakeMainFrame(platform::ui::Document& document);
  void OnAppAbout();

  platform::ui::QtTranslations m_qtTexts;
  // The frame the document template made; it lives as long as the template.
  CMainFrame* m_mainFrame = nullptr;
};
