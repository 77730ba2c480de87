#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using PastDaysPage = SettingsDialogTest;
constexpr int kPage = res::kPastDaysPage;
constexpr int kEdits[] = {res::kMonthPartNamesEdit, res::kDateFormatEdit, res::kHeaderEdit, res::kSkeltonEdit,
                          res::kSplitEdit};

TEST_F(PastDaysPage, ShowsTheMonthSplitAsItStandsInTheFile) {
  QString split;
  Open([&] {
    SelectPage("過去日記");
    split = Text(kPage, res::kMonthPartNamesEdit);
  });
  EXPECT_EQ(split, QStringLiteral("['上旬', '中旬', '下旬']"));
}

TEST_F(PastDaysPage, AnyChosenFileGivesItsNameAndCancelKeepsEveryTypedText) {
  m_prompts.QueueFileName(std::nullopt);
  m_prompts.QueueFileName(QStringLiteral("/home/user/diary/log/past.txt"));
  QStringList typed, afterCancel;
  QString chosen;
  Open([&] {
    SelectPage("過去日記");
    int n = 0;
    for (int id : kEdits) {
      Type(kPage, id, QStringLiteral("typed %1").arg(++n));
      typed << Text(kPage, id);
    }
    Click(kPage, res::kBrowseSkeltonPastdaysButton);
    for (int id : kEdits) afterCancel << Text(kPage, id);
    Click(kPage, res::kBrowseSkeltonPastdaysButton);
    chosen = Text(kPage, res::kSkeltonEdit);
  });
  EXPECT_EQ(afterCancel, typed);
  EXPECT_EQ(chosen, QStringLiteral("past.txt"));
  const auto asked = m_prompts.QuestionsOf(Kind::FileName);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].file.filter,
            QStringLiteral("Htmlファイル(*.html,*.htm)|*.html;*.htm|すべてのファイル(*.*)|*.*||"));
}

TEST_F(PastDaysPage, StoresEachTextThroughItsSetter) {
  Open([&] {
    SelectPage("過去日記");
    Type(kPage, res::kMonthPartNamesEdit, QStringLiteral("['a', 'b']"));
    Type(kPage, res::kHeaderEdit, QString());
    Type(kPage, res::kSplitEdit, QStringLiteral("<p>"));
    PressOk();
  });
  std::string expected =
      WithLine(Saved(), Cp932("MONTH_PART_NAMES = ['上旬', '中旬', '下旬']"), "MONTH_PART_NAMES = ['a', 'b']");
  expected = WithLine(expected, Cp932("HEADER_PASTDAYS = '・'"), "HEADER_PASTDAYS = ''");
  EXPECT_EQ(Conf(), WithLine(expected, "SPLIT_PASTDAYS = '<br>'", "SPLIT_PASTDAYS = '<p>'"));
}

}  // namespace
}  // namespace settingsdialogtest
