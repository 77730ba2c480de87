#pragma once

#include "platform/ui/template_dialog.h"
#include "settings/generator_config.h"

// The page of "Velkin": folders, the topic mark, the switches and the kanji
// code of the output.
class CGeneralPage : public platform::ui::TemplateDialog {
 public:
  CGeneralPage();

  virtual int StoreSettings();

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;

  void OnBrowseLogDirectory();
  void OnBrowseOutputDirectory();

 private:
  // A chosen folder becomes the text of edit id and member; cancel changes nothing.
  void BrowseFolderInto(int id, CString& member);

  CString m_strLogDirectory;
  CString m_strOutputDirectory;
  CString m_strTopicChar;
  int m_bLf2br = 0;
  int m_bShowVersion = 0;
  int m_bParagraphAnchor = 0;
  int m_bAnchorEachTopic = 0;
  int m_nKcodeIndex = -1;
  GeneratorConfigHandle m_config;
};
