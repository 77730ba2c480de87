#include "app/zemta_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "platform/ui/command_ids.h"
#include "res/accelerators.h"
#include "res/app_icon.h"
#include "res/command_ids.h"
#include "res/menus.h"
#include "res/string_table.h"
#include "res/window_layer_texts.h"

#include <QWidget>

namespace {

namespace ui = platform::ui;

// The place of the per-user settings (the recent-file list), with the
// application title below it.
constexpr char kSettingsKey[] = "Local AppWizard-Generated Applications";
constexpr int kRecentPlaces = 4;
// Template string 128, field by field.
constexpr int kNewFileNameField = 2;

ui::FrameResources MainFrameResources(const QString& title) {
  return {res::FindMenu(res::kMainFrame), res::FindAccelerators(res::kMainFrame), res::ApplicationIcon(),
          res::FindUiString, title};
}

std::unique_ptr<QWidget> MakeMainFrame(ui::Document& document, const QString& title) {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(MainFrameResources(title), document)) return nullptr;
  return frame;
}

}  // namespace

CZemtaApp::CZemtaApp() : Application(res::FindUiString) {
  ui::SetUiTexts(res::WindowLayerTexts());
  // New (57600) and open (57601) come with the document template's flows.
  AddHandler(ui::kCommandAbout, [this] { OnAppAbout(); });
  AddHandler(ui::kCommandPrintSetup, [this] { PrintSetup(); });
}

// Qt hosts every control and draws its own look: nothing to enable for either.
bool CZemtaApp::InitInstance() {
  ui::SingleDocumentManager::Template docTemplate;
  docTemplate.settingsOrganisation = QString::fromLatin1(kSettingsKey);
  docTemplate.settingsApplication = Title();
  docTemplate.recentPlaces = kRecentPlaces;
  docTemplate.newTitle = res::FindUiString(res::kMainFrame).split(QLatin1Char('\n')).value(kNewFileNameField);
  docTemplate.makeDocument = [] { return std::make_unique<CZemtaDoc>(); };
  docTemplate.makeFrame = [title = Title()](ui::Document& document) { return MakeMainFrame(document, title); };
  UseTemplate(std::move(docTemplate));

  const CString file = CommandLineFile();
  if (!StartDocument(file)) {
    // A file that cannot be read starts Zemta as without one; the status bar
    // names the file. A frame that could not be made ends the start.
    if (file.empty() || !MainWindow() || !Documents()->NewDocument()) return false;
  }
  ShowMainWindow();
  return true;
}

void CZemtaApp::OnAppAbout() {
  CAboutDlg dialog;
  dialog.DoModal();
}
