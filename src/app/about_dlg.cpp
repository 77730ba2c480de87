#include "app/about_dlg.h"

#include "res/app_icon.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

CAboutDlg::CAboutDlg() : TemplateDialog(res::FindDialogTemplate(res::kAboutDialog)) { res::RegisterResources(); }
