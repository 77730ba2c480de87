#include "app/main_frame.h"

#include "app/date_dlg.h"
#include "app/entry_search_pane.h"
#include "app/find_bar.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/left_view.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/command_actions.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/desktop_open.h"
#include "platform/ui/dialog_template.h"
#include "res/command_ids.h"
#include "settings/ini_file.h"
#include "res/messages.h"
#include "res/tool_bars.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QVBoxLayout>

namespace {

namespace ui = platform::ui;

// The panes of the status bar: the message pane, the entry's counts, then the key indicators.
const std::vector<int> kIndicators = {0,
                                      ID_INDICATOR_COUNTS,
                                      ID_INDICATOR_KANA,
                                      ID_INDICATOR_CAPS,
                                      ID_INDICATOR_NUM,
                                      ID_INDICATOR_SCRL};

constexpr int kTreeWidth = 100;

QString FinishedText(const platform::ProcessEvent& event) {
  if (event.crashed) return res::Message(res::MessageId::BuildCrashed);
  if (event.exitCode == 0) return res::Message(res::MessageId::BuildSucceeded);
  return res::Message(res::MessageId::BuildFailed).arg(event.exitCode);
}

}  // namespace

CMainFrame::CMainFrame() : m_pBuilder(std::make_unique<CGeneratorBuilder>()) {
  m_pBuilder->Init();
  AddHandler(ID_BUILD, [this] { OnBuild(); });
  AddHandler(ID_BUILD_MONTH, [this] { OnBuildMonth(); });
  AddHandler(ID_BUILD_ALL, [this] { OnBuildAll(); });
  AddHandler(ID_EDIT_SETTINGS, [this] { OnSettings(); });
  AddHandler(ID_BUILD_OPEN, [this] { OnOpenOutput(); });
  AddHandler(ID_VIEW_NEXT_ENTRY, [this] { OpenAdjacentEntry(1); });
  AddHandler(ID_VIEW_PREVIOUS_ENTRY, [this] { OpenAdjacentEntry(-1); });
  m_buildEvents =
      m_pBuilder->ConnectProcessEvents([this](const platform::ProcessEvent& event) { OnProcessEvent(event); });
}

// A generator still running goes on by itself; only its news stop coming here.
CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate() {
  if (FrameWindow::OnCreate() == -1) return -1;
  if (!CreateToolBar() || !CreateStatusBar()) return -1;
  m_wndToolBar.setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, &m_wndToolBar);
  ReportUnreadSettings();
  return 0;
}

// Neither data.ini nor velkin.conf is written while it cannot be read: the
// user learns why at once, data.ini first, since it names the other.
void CMainFrame::ReportUnreadSettings() {
  CIniFile paths;
  CString path = paths.GetIniPath();
  platform::FileErrorKind error = paths.GetReadError();
  if (error == platform::FileErrorKind::None) {
    path = m_config->GetConfPath();
    error = m_config->GetLoadError();
  }
  if (error == platform::FileErrorKind::None) return;
  ShowStatusMessage(res::Message(res::MessageId::ConfNotReadStatus).arg(platform::ToQt(path), res::FileErrorReason(error)));
}

bool CMainFrame::OnCreateClient(ui::Document& document) {
  auto* tree = new CLeftView(&m_wndSplitter);
  CZemtaView* editor = nullptr;
  auto* treePane = new CEntrySearchPane(*tree, [this](const QString& text) { ShowStatusMessage(text); }, &m_wndSplitter);
  treePane->AddCommands(*this);
  m_wndSplitter.addWidget(treePane);
  m_wndSplitter.addWidget(CreateEditorPane(editor));
  // The tree keeps its width when the window grows; the editor takes the rest.
  m_wndSplitter.setStretchFactor(0, 0);
  m_wndSplitter.setStretchFactor(1, 1);
  m_wndSplitter.setSizes({kTreeWidth, width() - kTreeWidth});
  document.AttachView(tree);
  document.AttachView(editor);
  if (auto* zemtaDoc = dynamic_cast<CZemtaDoc*>(&document))
    m_recovery = std::make_unique<CRecoveryKeeper>(*zemtaDoc, *editor, *this);
  setCentralWidget(&m_wndSplitter);
  m_editorAppearance = std::make_unique<CEditorAppearance>(*editor, *this);
  m_entryCounts = std::make_unique<CEntryCounts>(
      *editor, [this](const QString& counts) { m_wndStatusBar.SetPaneText(ID_INDICATOR_COUNTS, counts); });
  return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  FrameWindow::closeEvent(event);
  if (event->isAccepted() && m_recovery) m_recovery->Discard();
}

void CMainFrame::OfferRecoveryCopies() {
  if (m_recovery) m_recovery->OfferCopies();
}

QWidget* CMainFrame::CreateEditorPane(CZemtaView*& editor) {
  auto* pane = new QWidget(&m_wndSplitter);
  editor = new CZemtaView(pane);
  auto* findBar = new CFindBar(*editor, pane);
  findBar->AddCommands(*this);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(editor, 1);
  layout->addWidget(findBar);
  return pane;
}

bool CMainFrame::CreateToolBar() {
  m_wndToolBar.setMovable(true);
  m_wndToolBar.setFloatable(true);
  if (!ui::FillToolBar(m_wndToolBar, res::FindToolBar(res::kMainFrame), Strings(), Router())) return false;
  AddControlBar(&m_wndToolBar, ui::kCommandToggleToolBar);
  return true;
}

bool CMainFrame::CreateStatusBar() {
  if (!m_wndStatusBar.SetIndicators(kIndicators, Strings())) return false;
  setStatusBar(&m_wndStatusBar);
  AddControlBar(&m_wndStatusBar, ui::kCommandToggleStatusBar);
  return true;
}

// Only this build asks to save first; the answer never stops it.
void CMainFrame::OnBuild() {
  if (ui::Document* document = AttachedDocument()) document->AskToSave();
  StartBuild(BuildNormal, CString());
}

void CMainFrame::OnBuildMonth() {
  CDateDlg dialog;
  if (const auto* document = dynamic_cast<const CZemtaDoc*>(AttachedDocument()))
    dialog.SetEntryDays(document->GetEntryDays());
  if (dialog.DoModal() != platform::ui::kIdOk) return;
  StartBuild(BuildMonth, dialog.m_time.Format("%Y%m"));
}

void CMainFrame::OpenAdjacentEntry(int step) {
  if (ui::Document* document = AttachedDocument())
    if (CLeftView* tree = document->FindView<CLeftView>()) tree->OpenAdjacentEntry(step);
}

void CMainFrame::OnBuildAll() { StartBuild(BuildAll, CString()); }

// The one dialog object, shown again on every use: it stores and writes its own
// values; paths read once at start take effect at the next start.
void CMainFrame::OnSettings() { m_dlgSettings.DoModal(); }

void CMainFrame::OnOpenOutput() {
  CString folder = m_config->GetOutputDirectory();
  if (const auto* document = dynamic_cast<const CZemtaDoc*>(AttachedDocument()))
    folder = document->ResolveGeneratorFolder(folder);
  const CString path = folder + "\\" + m_config->GetLastestFilename();
  const QString shown = QFileInfo(platform::ToNativePath(path)).absoluteFilePath();
  if (!platform::FileExists(path)) {
    ShowStatusMessage(res::Message(res::MessageId::NoFileToOpen).arg(shown));
    return;
  }
  if (!ui::OpenWithAssociatedProgram(path)) {
    ShowStatusMessage(res::Message(res::MessageId::FileNotOpened).arg(shown));
  }
}

void CMainFrame::StartBuild(int mode, const CString& text) {
  if (m_pBuilder->Build(mode, text) != 0) ShowStatusMessage(res::Message(res::MessageId::BuildNotStarted));
}

void CMainFrame::OnProcessEvent(const platform::ProcessEvent& event) {
  QString text;
  switch (event.kind) {
    case platform::ProcessEvent::Started:
      m_running.insert(event.id);
      text = res::Message(res::MessageId::BuildRunning);
      break;
    case platform::ProcessEvent::FailedToStart:
      text = res::Message(res::MessageId::BuildNotStartedBecause).arg(res::StartFailureReason(event.failure));
      break;
    case platform::ProcessEvent::Finished:
      // Only the ends of the runs this frame saw start.
      if (m_running.erase(event.id) == 0) return;
      text = FinishedText(event);
      if (!m_running.empty()) text += res::Message(res::MessageId::OtherBuildsRunning).arg(m_running.size());
      break;
  }
  ShowStatusMessage(text);
}
