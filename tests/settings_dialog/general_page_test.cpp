#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

constexpr int kPage = res::kGeneralPage;

class GeneralPage : public SettingsDialogTest {
 protected:
  // The buttons JIS, EUC and SJIS, in the template's order.
  std::vector<bool> KcodeButtons() const {
    std::vector<bool> checked;
    for (int id : {res::kJisRadio, res::kEucRadio, res::kSjisRadio}) checked.push_back(IsChecked(kPage, id));
    return checked;
  }
};

TEST_F(GeneralPage, OpensWithTheStoredValuesAndStoresACheckedEuc) {
  std::vector<bool> kcode;
  QStringList texts;
  std::vector<bool> checks;
  Open([&] {
    SelectPage("Velkin");
    kcode = KcodeButtons();
    for (int id : {res::kLogDirectoryEdit, res::kOutputDirectoryEdit, res::kTopicCharEdit}) texts << Text(kPage, id);
    for (int id : {res::kParagraphAnchorCheck, res::kAnchorEachTopicCheck, res::kLf2brCheck, res::kShowVersionCheck}) {
      checks.push_back(IsChecked(kPage, id));
    }
    Click(kPage, res::kEucRadio);
    PressOk();
  });
  EXPECT_EQ(kcode, (std::vector<bool>{false, false, true}));  // 3 is SJIS, the third button
  EXPECT_EQ(texts, (QStringList{".\\log", "C:\\web\\diary", "■"}));
  EXPECT_EQ(checks, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(Conf(), WithLine(Saved(), "OUTPUT_KCODE = 3", "OUTPUT_KCODE = 2"));
}

TEST_F(GeneralPage, AKanjiCodeNoButtonGivesIsKeptWhenNoneIsChecked) {
  WriteConf(WithLine(testsupport::ReadFixture("settings_dialog_velkin.conf"), "OUTPUT_KCODE = 3", "OUTPUT_KCODE = 7"));
  std::vector<bool> kcode;
  Open([&] {
    SelectPage("Velkin");
    kcode = KcodeButtons();
    PressOk();
  });
  EXPECT_EQ(kcode, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Conf(), WithLine(Saved(), "OUTPUT_KCODE = 3", "OUTPUT_KCODE = 7"));
}

TEST_F(GeneralPage, CheckBoxesStoreTrueAndFalse) {
  Open([&] {
    SelectPage("Velkin");
    for (int id : {res::kParagraphAnchorCheck, res::kAnchorEachTopicCheck, res::kLf2brCheck, res::kShowVersionCheck}) {
      Click(kPage, id);
    }
    PressOk();
  });
  std::string expected = Saved();
  for (const auto& [from, to] : {std::pair{"PARAGRAPH_ANCHOR = true", "PARAGRAPH_ANCHOR = false"},
                                 {"ANCHOR_EACH_TOPIC = false", "ANCHOR_EACH_TOPIC = true"},
                                 {"LF2BR = true", "LF2BR = false"},
                                 {"SHOW_VERSION = false", "SHOW_VERSION = true"}}) {
    expected = WithLine(expected, from, to);
  }
  EXPECT_EQ(Conf(), expected);
}

TEST_F(GeneralPage, AChosenFolderFillsItsEditAloneAndCancelChangesNothing) {
  m_prompts.QueueFolder(QStringLiteral("/home/user/日記/log"));
  m_prompts.QueueFolder(std::nullopt);
  QString afterChoice, afterCancel, mark;
  Open([&] {
    SelectPage("Velkin");
    Type(kPage, res::kTopicCharEdit, QStringLiteral("◆"));
    Type(kPage, res::kOutputDirectoryEdit, QStringLiteral("/srv/www"));
    Click(kPage, res::kBrowseLogDirectoryButton);
    afterChoice = Text(kPage, res::kLogDirectoryEdit);
    Click(kPage, res::kBrowseOutputDirectoryButton);
    afterCancel = Text(kPage, res::kOutputDirectoryEdit);
    mark = Text(kPage, res::kTopicCharEdit);
    PressOk();
  });
  EXPECT_EQ(afterChoice, Native("/home/user/日記/log"));
  EXPECT_EQ(afterCancel, QStringLiteral("/srv/www"));
  EXPECT_EQ(mark, QStringLiteral("◆"));
  const auto asked = m_prompts.QuestionsOf(Kind::Folder);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, QStringLiteral("フォルダの参照"));
  std::string expected = WithLine(Saved(), "LOG_DIRECTORY = './log'", Cp932("LOG_DIRECTORY = '/home/user/日記/log'"));
  expected = WithLine(expected, "OUTPUT_DIRECTORY = 'C:/web/diary'", "OUTPUT_DIRECTORY = '/srv/www'");
  EXPECT_EQ(Conf(), WithLine(expected, Cp932("TOPIC_CHAR = '■'"), Cp932("TOPIC_CHAR = '◆'")));
}

TEST_F(GeneralPage, AFolderTypedWithBackslashesIsStoredWithSlashes) {
  Open([&] {
    SelectPage("Velkin");
    Type(kPage, res::kLogDirectoryEdit, QStringLiteral("C:\\diary\\log"));
    PressOk();
  });
  EXPECT_EQ(Conf(), WithLine(Saved(), "LOG_DIRECTORY = './log'", "LOG_DIRECTORY = 'C:/diary/log'"));
}

}  // namespace
}  // namespace settingsdialogtest
