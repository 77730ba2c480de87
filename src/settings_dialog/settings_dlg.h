#pragma once

#include "platform/ui/template_dialog.h"
#include "platform/ui/tree_control.h"
#include "settings/generator_config.h"
#include "settings_dialog/filter_page.h"
#include "settings_dialog/general_page.h"
#include "settings_dialog/latest_page.h"
#include "settings_dialog/past_days_page.h"
#include "settings_dialog/paths_page.h"
#include "settings_dialog/publish_page.h"
#include "settings_dialog/topic_page.h"

#include <QString>

#include <array>

class QFrame;

// The modal dialog "設定": a tree of seven page names and the page of the
// selected name. OK stores every page, writes velkin.conf and then data.ini
// (the publish page's destination is the caller's to keep);
// Cancel discards every edit and reads velkin.conf again. A velkin.conf that
// could not be read is never written: its pages are read-only.
class CSettingsDlg : public platform::ui::TemplateDialog {
 public:
  CSettingsDlg();

  // The publish page keeps typed passwords there.
  void SetPasswords(zemta::PasswordSource& passwords) { m_publishPage.SetPasswords(passwords); }
  zemta::PublishPage& PublishPage() { return m_publishPage; }

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void OnSelchangingTree(const platform::ui::NotifyHeader& header, long* result);
  void OnSelchangedTree(const platform::ui::NotifyHeader& header, long* result);
  QTreeWidgetItem* InsertPageItem(QTreeWidgetItem* parent, const CString& label, int nChildren, qintptr data);

 private:
  // The page whose label the item carries; nullptr when none matches.
  platform::ui::TemplateDialog* PageOfItem(const QTreeWidgetItem* item);
  // Selects the tree item of page, which shows it.
  void SelectPage(const platform::ui::TemplateDialog* page);
  // Every page that OK stores can be read: no whole number or text refused.
  bool CheckPages();
  // Tells the user which files could not be written, and why; an empty
  // confFailure means velkin.conf was written.
  void ReportFailedWrites(const QString& confFailure, bool bPathsFailed);
  void GuardUnreadConf();
  std::array<platform::ui::TemplateDialog*, 5> GeneratorPages();
  // OK when velkin.conf could not be read: data.ini alone is written.
  void StorePathsAlone();
  // False when velkin.conf changed outside and the user keeps those changes.
  bool MayOverwriteConf();

  CGeneralPage m_generalPage;
  QFrame* m_tab = nullptr;
  platform::ui::TreeControl* m_tree = nullptr;
  CFilterPage m_filterPage;
  CPathsPage m_pathsPage;
  CTopicPage m_topicPage;
  CPastDaysPage m_pastDaysPage;
  CLatestPage m_latestPage;
  zemta::PublishPage m_publishPage;
  GeneratorConfigHandle m_config;
};
