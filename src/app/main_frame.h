#pragma once

#include "app/build_output_placement.h"
#include "app/editor_appearance.h"
#include "app/entry_counts.h"
#include "app/recovery_keeper.h"
#include "app/window_placement.h"
#include "platform/event/connection.h"
#include "platform/io/process.h"
#include "platform/text/cstring.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/status_bar.h"
#include "runner/generator_builder.h"
#include "settings/generator_config.h"
#include "settings_dialog/settings_dlg.h"

#include <QSplitter>
#include <QToolBar>

#include <memory>
#include <set>

class CLeftView;
class CZemtaDoc;
class CZemtaView;
namespace zemta {
class BuildOutputPane;
class EntryHeading;
class EntryPrinter;
class KeychainPasswordSource;
class PublishCommand;
}  // namespace zemta

// The main window: tool bar, status bar, and the tree beside the editor; owner
// of the generator builder and the settings dialog behind the Build and
// settings commands.
class CMainFrame : public platform::ui::FrameWindow {
  Q_OBJECT

 public:
  CMainFrame();
  ~CMainFrame() override;

  // Start-up: the question about each recovery copy left behind.
  void OfferRecoveryCopies();

 protected:
  int OnCreate() override;
  bool OnCreateClient(platform::ui::Document& document) override;
  // A close after the save question gives up what was not saved.
  void closeEvent(QCloseEvent* event) override;
  // Back at the front: what the watch could not see is looked for.
  void changeEvent(QEvent* event) override;
  // The tree's first paint starts the folder watch: taking the watches walks
  // the folders in the system, which the start need not wait for.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool CreateToolBar();
  bool CreateStatusBar();
  // true when data.ini or velkin.conf could not be read, which the status bar then says.
  bool ReportUnreadSettings();
  // A manuscript folder that is not there is named at once: the tree stays empty.
  void ReportMissingManuscriptFolder();
  // The editor with its heading above it and the find bar under it.
  QWidget* CreateEditorPane(CZemtaView*& editor);
  // The editor pane with the build output pane under it.
  QWidget* CreateEditorSide(CZemtaView*& editor);
  void OnBuild();
  void OnBuildMonth();
  void OnBuildAll();
  void OnBuildAndOpen();
  void OnBuildStop();
  void OnPublish();
  void OnBuildAndPublish();
  // A build and a publish never run at once: the publish reads what the build writes.
  bool IsPublishing() const;
  void OnSettings();
  void FollowNewConfPath();
  void OnOpenOutput();
  // The generator's OUTPUT_DIRECTORY, as the generator finds it.
  CString OutputFolder() const;
  // Build's save question, then the build; true once it started. Cancel starts nothing.
  bool BuildAfterSaveQuestion();
  // A run of this window is going or about to start: a second one would write
  // the same output folder.
  bool IsBuilding() const;
  // The build, and the message pane's word when it cannot start; true once it started.
  bool StartBuild(int mode, const CString& text);
  void OnProcessEvent(const platform::ProcessEvent& event);
  // Why nothing started, in the build output pane (shown) and the message pane.
  void ReportBuildNotStarted(const QString& text);
  void OnRunShown(const platform::ProcessEvent& end, const QString& lastLine);

  // The document and its two views, from OnCreateClient on.
  CZemtaDoc* m_document = nullptr;
  CLeftView* m_tree = nullptr;
  CZemtaView* m_editor = nullptr;
  QSplitter m_wndSplitter;
  platform::ui::StatusBar m_wndStatusBar;
  QToolBar m_wndToolBar;
  CSettingsDlg m_dlgSettings;
  std::unique_ptr<CGeneratorBuilder> m_pBuilder;
  GeneratorConfigHandle m_config;
  // The generator runs started and not yet ended.
  std::set<long long> m_running;
  // A run started and its Started event not come yet.
  bool m_startPending = false;
  // The run going was started by ビルドして開く: its page opens after a clean end.
  bool m_openWhenBuilt = false;
  // The run going was started by ビルドして公開: the publish follows a clean end.
  bool m_publishWhenBuilt = false;
  // A child of the frame, so that it outlasts the dialog and the publish that use it.
  zemta::KeychainPasswordSource* m_passwords = nullptr;
  std::unique_ptr<zemta::PublishCommand> m_publish;
  std::unique_ptr<zemta::EditorAppearance> m_editorAppearance;
  // After the editor it watches, so that it ends first.
  std::unique_ptr<zemta::RecoveryKeeper> m_recovery;
  std::unique_ptr<zemta::EntryCounts> m_entryCounts;
  std::unique_ptr<zemta::EntryPrinter> m_entryPrinter;
  zemta::BuildOutputPane* m_buildOutput = nullptr;
  std::unique_ptr<zemta::BuildOutputPlacement> m_buildOutputPlacement;
  zemta::EntryHeading* m_entryHeading = nullptr;
  std::unique_ptr<zemta::WindowPlacement> m_windowPlacement;
  // Last, so that the builder's news stop before anything they reach ends.
  platform::Connection m_buildEvents;
};
