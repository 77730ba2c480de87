#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/command_target.h"
#include "platform/ui/single_document_manager.h"

class CZemtaDoc;

namespace testsupport {

class TestFrame;

// The application's part of a window test: the one-document manager with
// CZemtaDoc and a TestFrame, and the application's command table (new, open,
// recent files, exit).
class TestApplication {
 public:
  TestApplication();

  // The start-up flow (new document, or the open flow for the path); the frame
  // is then shown and active. false when the start-up failed.
  bool Start(const CString& path = "");

  CZemtaDoc& Doc() const;
  TestFrame& Frame() const;
  platform::ui::SingleDocumentManager& Manager();

 private:
  platform::ui::CommandTarget m_application;
  platform::ui::SingleDocumentManager m_manager;
};

}  // namespace testsupport
