#include "app/day_calendar.h"
#include "app/entry_calendar_pane.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/test_workspace.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QListWidget>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>

#include <optional>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;

class EntryCalendarTest : public testing::Test {
 protected:
  void Start() {
    ASSERT_TRUE(m_program.Start());
    ASSERT_NE(Pane(), nullptr);
  }
  void ShowCalendar() const { m_program.OpenMenuOf(ID_VIEW_CALENDAR)->trigger(); }
  void Open(const std::string& name) const { ASSERT_TRUE(m_program.Doc().Open(Workspace().Entry(name))); }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  zemta::EntryCalendarPane* Pane() const { return m_program.Frame().findChild<zemta::EntryCalendarPane*>(); }
  zemta::DayCalendar& Calendar() const { return *Pane()->findChild<zemta::DayCalendar*>(); }
  QListWidget& OtherYears() const { return *Pane()->findChild<QListWidget*>(QStringLiteral("otherYearsList")); }
  QStringList OtherYearTexts() const {
    QStringList texts;
    for (int row = 0; row < OtherYears().count(); ++row) texts << OtherYears().item(row)->text();
    return texts;
  }
  bool IsBold(QDate day) const { return Calendar().dateTextFormat(day).fontWeight() == QFont::Bold; }
  // The tree's side of the window, which holds the pane.
  int SideWidth() const { return Pane()->parentWidget()->width(); }
  // Every weekday's column of the page shown lies within the calendar's view.
  bool WholeWeekInSight() const {
    const auto& view = *Calendar().findChild<QTableView*>();
    for (int column = 0; column < view.model()->columnCount(); ++column) {
      if (!view.viewport()->rect().contains(view.visualRect(view.model()->index(1, column)))) return false;
    }
    return true;
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(EntryCalendarTest, HiddenAtFirstThenShownAsLeftWithTheEntryDaysBoldAndTheOpenDaySelected) {
  Workspace().WriteEntry("20241001.diary", "first\r\r\n");
  Workspace().WriteEntry("20241015.diary", "second\r\r\n");
  Start();
  EXPECT_FALSE(Pane()->isVisible());
  EXPECT_FALSE(m_program.OpenMenuOf(ID_VIEW_CALENDAR)->isChecked());
  EXPECT_EQ(m_program.OpenMenuOf(ID_VIEW_CALENDAR)->text(), QStringLiteral("カレンダー(&C)"));
  // Hidden, it is no view of the document: it reads nothing as entries open.
  EXPECT_EQ(m_program.Doc().Views().size(), 2u);

  ShowCalendar();
  EXPECT_TRUE(Pane()->isVisible());
  EXPECT_TRUE(m_program.OpenMenuOf(ID_VIEW_CALENDAR)->isChecked());
  EXPECT_EQ(Calendar().selectedDate(), testsupport::TodaysDate());
  Open("20241015.diary");
  EXPECT_EQ(Calendar().selectedDate(), QDate(2024, 10, 15));
  EXPECT_TRUE(IsBold(QDate(2024, 10, 1)));
  EXPECT_TRUE(IsBold(QDate(2024, 10, 15)));
  EXPECT_FALSE(IsBold(QDate(2024, 10, 2)));

  ASSERT_TRUE(m_program.Restart());
  EXPECT_TRUE(Pane()->isVisible());
  EXPECT_TRUE(m_program.OpenMenuOf(ID_VIEW_CALENDAR)->isChecked());
  Open("20241001.diary");
  EXPECT_TRUE(IsBold(QDate(2024, 10, 15)));
  ShowCalendar();
  EXPECT_FALSE(Pane()->isVisible());
  ASSERT_TRUE(m_program.Restart());
  EXPECT_FALSE(Pane()->isVisible());
}

// The side is as narrow as it was at the first start; nothing runs the event
// loop between the menu command and the looks.
TEST_F(EntryCalendarTest, ShownItWidensTheSideToAWholeWeekAndHiddenGivesTheWidthBack) {
  Start();
  const int narrow = SideWidth();
  ShowCalendar();
  EXPECT_TRUE(WholeWeekInSight());
  EXPECT_GE(SideWidth(), Calendar().minimumSizeHint().width());
  ASSERT_GT(SideWidth(), narrow) << "the side was wide enough already";
  ShowCalendar();
  EXPECT_EQ(SideWidth(), narrow);

  // A width the user chose while it showed stays.
  ShowCalendar();
  auto& splitter = *qobject_cast<QSplitter*>(Pane()->parentWidget()->parentWidget());
  const int chosen = SideWidth() + 40;
  splitter.setSizes({chosen, splitter.width() - chosen});
  ShowCalendar();
  EXPECT_EQ(SideWidth(), chosen);
}

// A click on a day, from the entry of 1 October 2024 (with unsaved text or not),
// with the answers to the questions it asks.
struct DayClick {
  const char* name;
  int day;
  bool unsaved;
  std::optional<int> createAnswer;  // 0 creates, 1 does not
  std::optional<SaveAnswer> saveAnswer;
  const char* openAfter;  // the entry open afterwards
  bool made;              // the 20th's file was created
};

const DayClick kDayClicks[] = {
    {"DayWithAnEntryOpensIt", 15, false, {}, {}, "20241015.diary", false},
    {"SaveQuestionNoOpensItUnsaved", 15, true, {}, SaveAnswer::No, "20241015.diary", false},
    {"SaveQuestionCancelKeepsAll", 15, true, {}, SaveAnswer::Cancel, "20241001.diary", false},
    {"DayWithoutOneIsCreatedAndOpened", 20, false, 0, {}, "20241020.diary", true},
    {"DayWithoutOneLeftUncreated", 20, false, 1, {}, "20241001.diary", false},
    {"CreationAfterSaveQuestionCancelMakesNothing", 20, true, 0, SaveAnswer::Cancel, "20241001.diary", false},
};

class EntryCalendarClickTest : public EntryCalendarTest, public testing::WithParamInterface<DayClick> {};

TEST_P(EntryCalendarClickTest, OpensCreatesOrKeepsAsAnswered) {
  const DayClick& click = GetParam();
  Workspace().WriteEntry("20241001.diary", "first\r\r\n");
  Workspace().WriteEntry("20241015.diary", "second\r\r\n");
  Start();
  ShowCalendar();
  Open("20241001.diary");
  if (click.unsaved) testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("more"));
  const QString text = m_program.Editor().toPlainText();
  if (click.createAnswer) m_prompts.QueueChoice(*click.createAnswer);
  if (click.saveAnswer) m_prompts.QueueSaveAnswer(*click.saveAnswer);

  testsupport::ClickCalendarDay(Calendar(), click.day);

  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry(click.openAfter));
  EXPECT_EQ(Calendar().selectedDate(), QDate(2024, 10, std::stoi(std::string(click.openAfter).substr(6, 2))));
  EXPECT_EQ(Workspace().EntryExists("20241020.diary"), click.made);
  EXPECT_EQ(Workspace().ReadEntry("20241001.diary"), "first\r\r\n");
  if (click.made) {
    EXPECT_EQ(Workspace().ReadEntry("20241020.diary"), "");
    EXPECT_TRUE(IsBold(QDate(2024, 10, 20)));
    EXPECT_NE(m_program.TreeOutline().indexOf(QStringLiteral("20日")), -1) << m_program.TreeOutline().toStdString();
  }
  if (std::string(click.openAfter) == "20241001.diary") {
    EXPECT_EQ(m_program.Editor().toPlainText(), text);
    EXPECT_EQ(m_program.Doc().Modified(), click.unsaved);
  }
  const auto questions = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Choice);
  ASSERT_EQ(questions.size(), click.createAnswer ? 1u : 0u);
  if (click.createAnswer) {
    EXPECT_EQ(questions.front().text, QStringLiteral("2024年10月20日 (日) の日記はありません。作成しますか?"));
    EXPECT_EQ(questions.front().answers, (QStringList{QStringLiteral("作成する"), QStringLiteral("作成しない")}));
  }
}

INSTANTIATE_TEST_SUITE_P(Clicks, EntryCalendarClickTest, testing::ValuesIn(kDayClicks),
                         [](const testing::TestParamInfo<DayClick>& info) { return info.param.name; });

TEST_F(EntryCalendarTest, ThisDayInOtherYearsFollowsTheOpenEntryAcrossALeapDay) {
  Workspace().WriteEntry("20160229.diary", "\r\r\n  eight years ago  \r\r\nmore\r\r\n");
  Workspace().WriteEntry("20200229.diary", "four years ago\r\r\n");
  Workspace().WriteEntry("20230228.diary", "not a leap year\r\r\n");
  Workspace().WriteEntry("20230301.diary", "March\r\r\n");
  Workspace().WriteEntry("20240228.diary", "the day before\r\r\n");
  Workspace().WriteEntry("20240229.diary", "leap day\r\r\n");
  Workspace().WriteEntry("20250228.diary", "");
  Start();
  ShowCalendar();

  Open("20240229.diary");
  EXPECT_EQ(OtherYearTexts(), (QStringList{QStringLiteral("2020年02月29日 (土)  four years ago"),
                                           QStringLiteral("2016年02月29日 (月)  eight years ago")}));
  Open("20230228.diary");
  EXPECT_EQ(OtherYearTexts(), (QStringList{QStringLiteral("2025年02月28日 (金)  "),
                                           QStringLiteral("2024年02月28日 (水)  the day before")}));

  // One click opens it, as in the tree; the list then follows the entry opened.
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("!"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  QListWidgetItem* item = OtherYears().item(1);
  QTest::mouseClick(OtherYears().viewport(), Qt::LeftButton, Qt::NoModifier,
                    OtherYears().visualItemRect(item).center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_program.Doc().Path() == Workspace().Entry("20240228.diary"); }));
  EXPECT_EQ(Workspace().ReadEntry("20230228.diary"), "not a leap year\r\r\n!");
  EXPECT_EQ(m_program.Tree().selectedItems().value(0)->text(0), QStringLiteral("28日"));
  EXPECT_EQ(OtherYearTexts(), (QStringList{QStringLiteral("2025年02月28日 (金)  "),
                                           QStringLiteral("2023年02月28日 (火)  not a leap year")}));
}

TEST_F(EntryCalendarTest, WithNoEntryOpenThisDayIsTodays) {
  const QDate today = testsupport::TodaysDate();
  // Four and eight years back hold the day also when today is 29 February.
  const auto write = [&](QDate day) {
    Workspace().WriteEntry(day.toString(QStringLiteral("yyyyMMdd'.diary'")).toStdString(), "then\r\r\n");
  };
  write(today.addYears(-8));
  write(today.addYears(-4));
  write(today.addYears(-4).addDays(1));
  Start();
  ShowCalendar();
  ASSERT_EQ(OtherYears().count(), 2);
  EXPECT_TRUE(OtherYears().item(0)->text().startsWith(today.addYears(-4).toString("yyyy年MM月dd日")));
  EXPECT_TRUE(OtherYears().item(1)->text().startsWith(today.addYears(-8).toString("yyyy年MM月dd日")));
}

}  // namespace
