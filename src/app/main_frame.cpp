#include "app/main_frame.h"

#include "app/build_output_pane.h"
#include "app/date_dlg.h"
#include "app/entry_calendar_pane.h"
#include "app/entry_heading.h"
#include "app/entry_printer.h"
#include "app/entry_template_dlg.h"
#include "app/entry_search_pane.h"
#include "app/find_bar.h"
#include "app/history_command.h"
#include "app/left_view.h"
#include "app/publish_command.h"
#include "app/tree_year_option.h"
#include "app/user_settings.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/desktop_open.h"
#include "platform/ui/dialog_template.h"
#include "publish/keychain_password_source.h"
#include "res/command_ids.h"
#include "res/messages.h"
#include "res/tool_bars.h"
#include "settings/ini_file.h"
#include "settings/tool_settings.h"
#include "wording/wording.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

#include <utility>

namespace {

namespace ui = platform::ui;

// The panes of the status bar: the message pane, the entry's counts, then the key indicators.
const std::vector<int> kIndicators = {0,
                                      ID_INDICATOR_COUNTS,
                                      ID_INDICATOR_KANA,
                                      ID_INDICATOR_CAPS,
                                      ID_INDICATOR_NUM,
                                      ID_INDICATOR_SCRL};

bool EndedCleanly(const platform::ProcessEvent& event) {
  return event.exitCode == 0 && !event.crashed && !event.stopped;
}

// A failed run's own last word, since its two streams share one log: the
// generator says why last, on standard error.
QString FinishedText(const platform::ProcessEvent& event, const QString& lastLine) {
  if (event.stopped) return res::Message(res::MessageId::BuildStopped);
  const QString said = lastLine.trimmed();
  if (event.crashed) {
    return said.isEmpty() ? res::Message(res::MessageId::BuildCrashed)
                          : res::Message(res::MessageId::BuildCrashedSaying).arg(said);
  }
  if (event.exitCode == 0) return res::Message(res::MessageId::BuildSucceeded);
  return said.isEmpty() ? res::Message(res::MessageId::BuildFailed).arg(event.exitCode)
                        : res::Message(res::MessageId::BuildFailedSaying).arg(event.exitCode).arg(said);
}

}  // namespace

CMainFrame::CMainFrame()
    : m_pBuilder(std::make_unique<CGeneratorBuilder>()),
      m_passwords(new zemta::KeychainPasswordSource(this)) {
  m_dlgSettings.SetPasswords(*m_passwords);
  m_pBuilder->Init();
  m_pBuilder->SetLogHeader(&zemta::BuildOutputPane::LogHeader);
  AddHandler(ID_BUILD, [this] { OnBuild(); });
  AddHandler(ID_BUILD_MONTH, [this] { OnBuildMonth(); });
  AddHandler(ID_BUILD_ALL, [this] { OnBuildAll(); });
  AddHandler(ID_EDIT_SETTINGS, [this] { OnSettings(); });
  AddHandler(ID_EDIT_ENTRY_TEMPLATE, [this] { zemta::EntryTemplateDlg(this).exec(); });
  AddHandler(ID_BUILD_OPEN, [this] { OnOpenOutput(); });
  AddHandler(ID_BUILD_AND_OPEN, [this] { OnBuildAndOpen(); });
  AddHandler(ID_BUILD_STOP, [this] { OnBuildStop(); });
  AddHandler(ID_PUBLISH, [this] { OnPublish(); });
  AddHandler(ID_BUILD_AND_PUBLISH, [this] { OnBuildAndPublish(); });
  AddHandler(ID_PUBLISH_STOP, [this] { m_publish->Stop(); });
  for (const int command :
       {ID_BUILD, ID_BUILD_MONTH, ID_BUILD_ALL, ID_BUILD_AND_OPEN, ID_PUBLISH, ID_BUILD_AND_PUBLISH})
    AddUpdateHandler(command, [this](ui::CommandState& state) { state.enabled = !IsBuilding() && !IsPublishing(); });
  AddUpdateHandler(ID_BUILD_STOP, [this](ui::CommandState& state) { state.enabled = !m_running.empty(); });
  AddUpdateHandler(ID_PUBLISH_STOP, [this](ui::CommandState& state) { state.enabled = IsPublishing(); });
  // From wherever the focus is: the tree knows the days' order.
  AddHandler(ID_VIEW_NEXT_ENTRY, [this] { m_tree->OpenAdjacentEntry(1); });
  AddHandler(ID_VIEW_PREVIOUS_ENTRY, [this] { m_tree->OpenAdjacentEntry(-1); });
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
  if (!ReportUnreadSettings()) ReportMissingManuscriptFolder();
  return 0;
}

// Neither data.ini nor velkin.conf is written while it cannot be read: the
// user learns why at once, data.ini first, since it names the other.
bool CMainFrame::ReportUnreadSettings() {
  CIniFile paths;
  CString path = paths.GetIniPath();
  platform::FileErrorKind error = paths.GetReadError();
  if (error == platform::FileErrorKind::None) {
    path = m_config->GetConfPath();
    error = m_config->GetLoadError();
  }
  if (error == platform::FileErrorKind::None) return false;
  ShowStatusMessage(res::Message(res::MessageId::ConfNotReadStatus).arg(platform::ToQt(path), zemta::FileErrorReason(error)));
  return true;
}

void CMainFrame::ReportMissingManuscriptFolder() {
  const CString folder = m_document->GetManuscriptFolder();
  if (platform::FolderExists(folder)) return;
  ShowStatusMessage(res::Message(res::MessageId::ManuscriptFolderMissing)
                        .arg(QDir::toNativeSeparators(QFileInfo(platform::ToNativePath(folder)).absoluteFilePath())));
}

// The one document is Zemta's: the frame keeps it and its views by their own
// types and hands them to the panes.
bool CMainFrame::OnCreateClient(ui::Document& document) {
  m_document = dynamic_cast<CZemtaDoc*>(&document);
  if (!m_document) return false;
  connect(m_document, &CZemtaDoc::WatchGapFound, this, &CMainFrame::ShowStatusMessage);
  m_tree = new CLeftView(&m_wndSplitter);
  m_tree->viewport()->installEventFilter(this);
  QWidget* editorSide = CreateEditorSide(m_editor);
  auto* treePane = new zemta::EntrySearchPane(*m_tree, *m_document, *m_editor,
                                        [this](const QString& text) { ShowStatusMessage(text); }, &m_wndSplitter);
  treePane->AddCommands(*this);
  auto* calendarPane = new zemta::EntryCalendarPane(*m_document, &m_wndSplitter);
  m_wndSplitter.addWidget(calendarPane->ColumnUnder(treePane));
  m_wndSplitter.addWidget(editorSide);
  // The tree keeps its width when the window grows; the editor takes the rest.
  m_wndSplitter.setStretchFactor(0, 0);
  m_wndSplitter.setStretchFactor(1, 1);
  m_windowPlacement = std::make_unique<zemta::WindowPlacement>(*this, m_wndSplitter);
  m_tree->AttachTo(*m_document);
  m_document->AttachEditor(*m_editor);
  calendarPane->AddCommands(*this);
  m_entryHeading->Follow(*m_document);
  m_recovery = std::make_unique<zemta::RecoveryKeeper>(*m_document, *m_editor, *this);
  setCentralWidget(&m_wndSplitter);
  m_editorAppearance = std::make_unique<zemta::EditorAppearance>(*m_editor, *this);
  zemta::AddTreeYearOption(*m_tree, *this);
  AddHistoryCommand(*m_document, *m_editor, *this);
  m_entryCounts = std::make_unique<zemta::EntryCounts>(
      *m_editor, [this](const QString& counts) { m_wndStatusBar.SetPaneText(ID_INDICATOR_COUNTS, counts); });
  m_entryPrinter = std::make_unique<zemta::EntryPrinter>(*m_document, *m_editor, *this);
  m_publish = std::make_unique<zemta::PublishCommand>(
      *this, *m_buildOutput, *m_passwords, [this](const QString& text) { ShowStatusMessage(text); },
      [this] { m_buildOutputPlacement->Show(); });
  connect(m_publish.get(), &zemta::PublishCommand::RunningChanged, this, [this] { Router().RefreshSoon(); });
  return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  FrameWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  if (m_recovery) m_recovery->Discard();
  if (m_windowPlacement) m_windowPlacement->Store();
}

void CMainFrame::changeEvent(QEvent* event) {
  FrameWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_document) m_document->CheckUnwatchedChanges();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && m_tree && watched == m_tree->viewport()) {
    m_tree->viewport()->removeEventFilter(this);
    // Once the whole window is painted.
    QMetaObject::invokeMethod(this, [this] { m_document->StartWatching(); }, Qt::QueuedConnection);
  }
  return FrameWindow::eventFilter(watched, event);
}

void CMainFrame::OfferRecoveryCopies() {
  if (m_recovery) m_recovery->OfferCopies();
}

QWidget* CMainFrame::CreateEditorSide(CZemtaView*& editor) {
  auto* side = new QSplitter(Qt::Vertical, &m_wndSplitter);
  side->addWidget(CreateEditorPane(editor));
  m_buildOutput = new zemta::BuildOutputPane(side);
  m_buildOutput->SetRunShown(
      [this](const platform::ProcessEvent& end, const QString& lastLine) { OnRunShown(end, lastLine); });
  side->addWidget(m_buildOutput);
  side->setChildrenCollapsible(false);
  m_buildOutputPlacement = std::make_unique<zemta::BuildOutputPlacement>(*side, *m_buildOutput);
  AddControlBar(m_buildOutput, ID_VIEW_BUILD_OUTPUT);
  return side;
}

QWidget* CMainFrame::CreateEditorPane(CZemtaView*& editor) {
  auto* pane = new QWidget(&m_wndSplitter);
  editor = new CZemtaView(pane);
  auto* findBar = new zemta::FindBar(*editor, pane);
  findBar->AddCommands(*this);
  m_entryHeading = new zemta::EntryHeading(pane);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_entryHeading);
  layout->addWidget(editor, 1);
  layout->addWidget(findBar);
  return pane;
}

bool CMainFrame::CreateToolBar() {
  m_wndToolBar.setMovable(true);
  m_wndToolBar.setFloatable(true);
  if (!LoadToolBar(m_wndToolBar, res::FindToolBar(res::kMainFrame))) return false;
  AddControlBar(&m_wndToolBar, ui::kCommandToggleToolBar);
  return true;
}

bool CMainFrame::CreateStatusBar() {
  if (!m_wndStatusBar.SetIndicators(kIndicators, Strings())) return false;
  m_wndStatusBar.ShowLockKeys({{ID_INDICATOR_KANA, ui::LockKey::Kana},
                               {ID_INDICATOR_CAPS, ui::LockKey::Caps},
                               {ID_INDICATOR_NUM, ui::LockKey::Num},
                               {ID_INDICATOR_SCRL, ui::LockKey::Scroll}});
  setStatusBar(&m_wndStatusBar);
  AddControlBar(&m_wndStatusBar, ui::kCommandToggleStatusBar);
  return true;
}

void CMainFrame::OnBuild() { BuildAfterSaveQuestion(); }

void CMainFrame::OnBuildAndOpen() { m_openWhenBuilt = BuildAfterSaveQuestion(); }

bool CMainFrame::BuildAfterSaveQuestion() {
  return m_document->AskToSave() && StartBuild(BuildNormal, CString());
}

// The run ends in its own time: its Finished event says that it was stopped.
void CMainFrame::OnBuildStop() {
  for (const long long id : m_running) m_pBuilder->Stop(id);
  ShowStatusMessage(res::Message(res::MessageId::BuildStopping));
}

bool CMainFrame::IsBuilding() const { return m_startPending || !m_running.empty(); }

bool CMainFrame::IsPublishing() const { return m_publish && m_publish->Running(); }

void CMainFrame::OnPublish() {
  m_publish->Start(QFileInfo(platform::ToNativePath(OutputFolder())).absoluteFilePath());
}

void CMainFrame::OnBuildAndPublish() { m_publishWhenBuilt = BuildAfterSaveQuestion(); }

// Every build asks about the unsaved text first, so that it builds what the user sees.
void CMainFrame::OnBuildMonth() {
  if (!m_document->AskToSave()) return;
  CDateDlg dialog;
  dialog.SetEntryDays(m_document->GetEntryDays());
  if (dialog.DoModal() != platform::ui::kIdOk) return;
  StartBuild(BuildMonth, dialog.m_time.Format("%Y%m"));
}

void CMainFrame::OnBuildAll() {
  if (m_document->AskToSave()) StartBuild(BuildAll, CString());
}

// The one dialog object, shown again on every use: it stores and writes its own
// values, and what it wrote takes effect at its OK. The tree is rebuilt only
// when the manuscript folder is another one, since a rebuild drops its selection.
void CMainFrame::OnSettings() {
  const CString manuscriptFolder = m_document->GetManuscriptFolder();
  m_dlgSettings.PublishPage().SetDestination(zemta::UserSettings().Destination());
  if (m_dlgSettings.DoModal() != ui::kIdOk) return;
  zemta::UserSettings().SetDestination(m_dlgSettings.PublishPage().Destination());
  FollowNewConfPath();
  m_pBuilder->Init();
  if (m_document->GetManuscriptFolder() != manuscriptFolder)
    m_document->UpdateAllViews(nullptr, CZemtaDoc::kHintManuscriptFolderChanged);
}

// Another velkin.conf chosen: the shared model is that file from now on, and
// the user learns at once when it cannot be read.
void CMainFrame::FollowNewConfPath() {
  const CString path = ToolSettingsHandle()->GetConfPath();
  if (path == m_config->GetConfPath()) return;
  m_config->SetConfPath(path);
  m_config->Reload();
  ReportUnreadSettings();
}

CString CMainFrame::OutputFolder() const { return m_document->ResolveGeneratorFolder(m_config->GetOutputDirectory()); }

void CMainFrame::OnOpenOutput() {
  const CString path = OutputFolder() + "\\" + m_config->GetLastestFilename();
  const QString shown = QDir::toNativeSeparators(QFileInfo(platform::ToNativePath(path)).absoluteFilePath());
  if (!platform::FileExists(path)) {
    ShowStatusMessage(res::Message(res::MessageId::NoFileToOpen).arg(shown));
    return;
  }
  if (!ui::OpenWithAssociatedProgram(path)) {
    ShowStatusMessage(res::Message(res::MessageId::FileNotOpened).arg(shown));
  }
}

bool CMainFrame::StartBuild(int mode, const CString& text) {
  if (const zemta::BuildObstacle obstacle = m_pBuilder->FindObstacle(); obstacle.kind != zemta::BuildObstacle::None) {
    ReportBuildNotStarted(zemta::BuildObstacleText(obstacle));
    return false;
  }
  if (m_pBuilder->Build(mode, text) != 0) {
    ShowStatusMessage(res::Message(res::MessageId::BuildNotStarted));
    return false;
  }
  m_startPending = true;
  if (m_buildOutput) m_buildOutput->Follow(*m_pBuilder->GetLastRun());
  return true;
}

void CMainFrame::ReportBuildNotStarted(const QString& text) {
  if (m_buildOutput) {
    m_buildOutput->AddNote(text);
    m_buildOutputPlacement->Show();
  }
  ShowStatusMessage(text);
}

// The page opens once the pane has shown the whole run, so that its word in
// the message pane comes after the run's.
void CMainFrame::OnRunShown(const platform::ProcessEvent& end, const QString& lastLine) {
  ShowStatusMessage(FinishedText(end, lastLine));
  if (std::exchange(m_openWhenBuilt, false) && EndedCleanly(end)) OnOpenOutput();
  if (std::exchange(m_publishWhenBuilt, false) && EndedCleanly(end)) OnPublish();
}

void CMainFrame::OnProcessEvent(const platform::ProcessEvent& event) {
  // The build commands follow the run at once, not at the next move of the focus.
  Router().RefreshSoon();
  switch (event.kind) {
    case platform::ProcessEvent::Started:
      m_startPending = false;
      m_running.insert(event.id);
      ShowStatusMessage(res::Message(res::MessageId::BuildRunning));
      return;
    case platform::ProcessEvent::FailedToStart:
      ReportBuildNotStarted(
          res::Message(res::MessageId::BuildNotStartedBecause).arg(zemta::StartFailureReason(event)));
      return;
    case platform::ProcessEvent::Finished:
      // Only the ends of the runs this frame saw start; the message pane tells
      // of one once the build output pane has shown all of its output.
      if (m_running.erase(event.id) == 0 || !m_buildOutput) return;
      if (!EndedCleanly(event)) m_buildOutputPlacement->Show();
      m_buildOutput->Finish(event);
      return;
  }
}
