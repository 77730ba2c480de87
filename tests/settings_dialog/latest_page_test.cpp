#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using LatestPage = SettingsDialogTest;
constexpr int kPage = res::kLatestPage;

TEST_F(LatestPage, ShowsTheCountAndStoresTheTypedOne) {
  QString count, tag;
  Open([&] {
    SelectPage("最新日記");
    count = Text(kPage, res::kMaxDiaryEdit);
    tag = Text(kPage, res::kSplitEdit);
    Type(kPage, res::kMaxDiaryEdit, QStringLiteral("20"));
    PressOk();
  });
  EXPECT_EQ(count, QStringLiteral("15"));
  EXPECT_EQ(tag, QStringLiteral("<hr>"));
  EXPECT_EQ(Conf(), WithLine(Saved(), "MAX_DIARY = 15", "MAX_DIARY = 20"));
}

TEST_F(LatestPage, TheTemplateButtonTakesTheFileNameAndKeepsWhatWasTyped) {
  m_prompts.QueueFileName(QStringLiteral("/home/user/diary/log/skel2.html"));
  m_prompts.QueueFileName(std::nullopt);
  QString chosen, afterCancel, format;
  Open([&] {
    SelectPage("最新日記");
    Type(kPage, res::kDateFormatEdit, QStringLiteral("%Y/%m/%d"));
    Click(kPage, res::kBrowseSkeltonLastestButton);
    chosen = Text(kPage, res::kSkeltonEdit);
    Click(kPage, res::kBrowseSkeltonLastestButton);
    afterCancel = Text(kPage, res::kSkeltonEdit);
    format = Text(kPage, res::kDateFormatEdit);
    PressOk();
  });
  EXPECT_EQ(chosen, QStringLiteral("skel2.html"));
  EXPECT_EQ(afterCancel, QStringLiteral("skel2.html"));
  EXPECT_EQ(format, QStringLiteral("%Y/%m/%d"));
  const auto asked = m_prompts.QuestionsOf(Kind::FileName);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].file.filter, QStringLiteral("HTML ファイル(*.html,*htm)|*.html;*.htm||"));
  EXPECT_TRUE(asked[0].file.forOpening);
  EXPECT_EQ(asked[0].file.owner, nullptr);
  EXPECT_TRUE(asked[0].file.defaultExtension.isEmpty());
  EXPECT_TRUE(asked[0].file.initialName.isEmpty());
  const std::string expected = WithLine(Saved(), "SKELTON_LASTEST = 'skel.html'", "SKELTON_LASTEST = 'skel2.html'");
  EXPECT_EQ(Conf(),
            WithLine(expected, Cp932("DATEFORMAT_LASTEST = '%Y年%m月%d日'"), "DATEFORMAT_LASTEST = '%Y/%m/%d'"));
}

TEST_F(LatestPage, ABadCountStopsTheBrowseAndKeepsWhatWasTyped) {
  QString count, format;
  bool focused = false;
  Open([&] {
    SelectPage("最新日記");
    Type(kPage, res::kMaxDiaryEdit, QString());
    Type(kPage, res::kDateFormatEdit, QStringLiteral("%d"));
    Click(kPage, res::kBrowseSkeltonLastestButton);
    count = Text(kPage, res::kMaxDiaryEdit);
    format = Text(kPage, res::kDateFormatEdit);
    focused = HasFocus(kPage, res::kMaxDiaryEdit);
  });
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::IntegerRequired).size(), 1u);
  EXPECT_TRUE(m_prompts.QuestionsOf(Kind::FileName).empty());
  EXPECT_EQ(count, QString());
  EXPECT_EQ(format, QStringLiteral("%d"));
  EXPECT_TRUE(focused);
}

}  // namespace
}  // namespace settingsdialogtest
