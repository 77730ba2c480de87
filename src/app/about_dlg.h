#pragma once

#include "platform/ui/template_dialog.h"

// The program's name and version with the application icon.
class CAboutDlg : public platform::ui::TemplateDialog {
 public:
  CAboutDlg();
};
