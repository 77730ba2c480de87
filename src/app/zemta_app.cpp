#include "app/zemta_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/user_settings.h"
#include "app/zemta_doc.h"
#include "platform/ui/command_ids.h"
#include "res/app_icon.h"
#include "res/command_ids.h"
#include "res/commands.h"
#include "res/menus.h"
#include "res/messages.h"
#include "res/string_table.h"
#include "wording/window_layer_texts.h"

#include <QWidget>

namespace {

namespace ui = platform::ui;

constexpr int kRecentPlaces = 4;
// The document template's string, field by field.
constexpr int kNewFileNameField = 2;

}  // namespace

CZemtaApp::CZemtaApp()
    : Application(res::FindUiString), m_qtTexts(QString::fromLatin1(res::kInterfaceLanguage)) {
  ui::SetUiTexts(zemta::WindowLayerTexts());
  // New and open come with the document template's flows.
  AddHandler(ui::kCommandAbout, [this] { OnAppAbout(); });
  AddHandler(ui::kCommandPrintSetup, [this] { PrintSetup(); });
}

// Qt hosts every control and draws its own look: nothing to enable for either.
bool CZemtaApp::InitInstance() {
  ui::SingleDocumentManager::Template docTemplate;
  docTemplate.settingsOrganisation = zemta::UserSettings::Organisation();
  docTemplate.settingsApplication = zemta::UserSettings::Application();
  docTemplate.recentPlaces = kRecentPlaces;
  docTemplate.newTitle = res::FindUiString(res::kMainFrame).split(QLatin1Char('\n')).value(kNewFileNameField);
  docTemplate.makeDocument = [] { return std::make_unique<CZemtaDoc>(); };
  docTemplate.makeFrame = [this](ui::Document& document) { return MakeMainFrame(document); };
  UseTemplate(std::move(docTemplate));

  const CString file = CommandLineFile();
  if (!StartDocument(file)) {
    // A file that cannot be read starts Zemta as without one; the status bar
    // names the file. A frame that could not be made ends the start.
    if (file.empty() || !MainWindow() || !Documents()->NewDocument()) return false;
  }
  ShowMainWindow();
  m_mainFrame->OfferRecoveryCopies();
  return true;
}

std::unique_ptr<QWidget> CZemtaApp::MakeMainFrame(ui::Document& document) {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(MainFrameResources(), document)) return nullptr;
  m_mainFrame = frame.get();
  return frame;
}

// The recent-file list of the document template, and this application as the
// last target of the frame's route.
ui::FrameResources CZemtaApp::MainFrameResources() {
  return {res::Commands(),
          res::FindMenu(res::kMainFrame),
          res::ApplicationIcon(),
          res::FindUiString,
          Title(),
          &Documents()->RecentFiles(),
          this};
}

void CZemtaApp::OnAppAbout() {
  CAboutDlg dialog;
  dialog.DoModal();
}
