// The View menu's "年ごとに表示": the tree groups its months by year, and
// keeps the choice across starts.
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/text/cp932_codec.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::ScriptedPrompts;

// Three years, two Januaries in a row, Japanese and ASCII text.
const std::vector<std::string> kYears = {"20021130.diary", "20021201.diary", "20030105.diary", "20040103.diary",
                                         "20040215.diary"};

const std::string kMonthTree =
    "原稿 +\n  11月\n    30日\n  12月\n    01日\n  01月\n    05日\n    03日\n  02月 +\n    15日\n";
const std::string kYearTree =
    "原稿 +\n  2002年\n    11月\n      30日\n    12月\n      01日\n  2003年\n    01月\n      05日\n"
    "  2004年 +\n    01月\n      03日\n    02月 +\n      15日\n";

// "日記 " as the entry files hold it.
std::string Diary() { return platform::EncodeCp932(QStringLiteral("日記 ")).bytes; }

class TreeYearsTest : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& names = kYears) {
    for (const std::string& name : names) Workspace().WriteEntry(name, Diary() + name + "\r\r\n");
    ASSERT_TRUE(m_program.Start());
  }
  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  CLeftView& Tree() const { return m_program.Tree(); }
  std::string Outline() const { return m_program.TreeOutline().toStdString(); }
  // The menu item as it shows on opening the View menu.
  QAction* YearsItem() const { return m_program.OpenMenuOf(ID_VIEW_BY_YEAR); }
  void ChooseYears() const { YearsItem()->trigger(); }
  // The labels from the selected item up to the root's child, "2003年/01月/05日".
  QString Selected() const {
    const auto items = Tree().selectedItems();
    if (items.size() != 1) return QString();
    QStringList labels;
    for (const QTreeWidgetItem* item = items.first(); item && item->parent(); item = item->parent())
      labels.prepend(item->text(0));
    return labels.join(u'/');
  }
  bool ShownInTree(const QTreeWidgetItem* item) const {
    for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
      if (!parent->isExpanded()) return false;
    return true;
  }
  QTreeWidgetItem* Item(const char* parent, const char* label) const {
    QTreeWidgetItem* item = testsupport::FindTreeItem(Tree(), QString::fromUtf8(parent), QString::fromUtf8(label));
    EXPECT_NE(item, nullptr) << parent << " " << label;
    return item;
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(TreeYearsTest, OffAtFirstTheMenuTurnsYearsOnAndOffAndTheChoiceIsKeptAcrossStarts) {
  Start();
  EXPECT_EQ(Outline(), kMonthTree);
  EXPECT_EQ(YearsItem()->text(), QStringLiteral("年ごとに表示(&Y)"));
  EXPECT_TRUE(YearsItem()->isCheckable());
  EXPECT_FALSE(YearsItem()->isChecked());

  ChooseYears();
  EXPECT_EQ(Outline(), kYearTree);
  EXPECT_TRUE(YearsItem()->isChecked());

  ASSERT_TRUE(m_program.Restart());
  EXPECT_EQ(Outline(), kYearTree);
  EXPECT_TRUE(YearsItem()->isChecked());
  ChooseYears();
  EXPECT_EQ(Outline(), kMonthTree);
  EXPECT_FALSE(YearsItem()->isChecked());

  ASSERT_TRUE(m_program.Restart());
  EXPECT_EQ(Outline(), kMonthTree);
  EXPECT_FALSE(YearsItem()->isChecked());
}

TEST_F(TreeYearsTest, SwitchingKeepsTheOpenEntrySelectedAndInSightAndAsksNothing) {
  Start();
  m_program.OpenDay("01月", "05日");
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("x"));
  ChooseYears();
  EXPECT_EQ(Selected(), QStringLiteral("2003年/01月/05日"));
  EXPECT_TRUE(ShownInTree(Tree().selectedItems().first()));
  ChooseYears();
  EXPECT_EQ(Selected(), QStringLiteral("01月/05日"));
  EXPECT_TRUE(ShownInTree(Tree().selectedItems().first()));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20030105.diary"));
  EXPECT_EQ(m_program.Editor().toPlainText(), QStringLiteral("日記 20030105.diary\nx"));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(TreeYearsTest, EntriesWithoutADateKeepTheirPlaces) {
  Start({"0000.diary", "20021001.diary", "20030101.diary", "memo.diary"});
  const std::string months = "原稿 +\n  10月\n    01日\n  01月\n    01日\n   +\n    \n\n";
  EXPECT_EQ(Outline(), months);
  ChooseYears();
  EXPECT_EQ(Outline(), "原稿 +\n  2002年\n    10月\n      01日\n  2003年 +\n    01月\n      01日\n   +\n    \n\n");
  ChooseYears();
  EXPECT_EQ(Outline(), months);
}

TEST_F(TreeYearsTest, TheDayKeysWalkAcrossYearsOpeningClosedOnes) {
  Start();
  ChooseYears();
  m_program.OpenDay("12月", "01日");
  m_program.Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Selected(), QStringLiteral("2003年/01月/05日"));
  EXPECT_TRUE(ShownInTree(Tree().selectedItems().first()));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20030105.diary"));
  m_program.Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Selected(), QStringLiteral("2004年/01月/03日"));
  for (int i = 0; i < 4; ++i) m_program.Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Selected(), QStringLiteral("2002年/11月/30日"));  // and no further
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20021130.diary"));
}

TEST_F(TreeYearsTest, EntriesAddedOutsideKeepTheYearsAndMonthsAsTheUserLeftThem) {
  Start();
  ChooseYears();
  m_program.OpenDay("12月", "01日");
  Item("原稿", "2004年")->setExpanded(false);
  Item("2002年", "11月")->setExpanded(true);
  Workspace().WriteEntry("20021105.diary", "\r\r\n");
  Workspace().WriteEntry("20050301.diary", "\r\r\n");
  // The new year is open as a fill leaves the last one.
  const std::string expected = ("原稿 +\n  2002年 +\n    11月 +\n      05日\n      30日\n    12月 +\n      01日\n"
                                      "  2003年\n    01月\n      05日\n  2004年\n    01月\n      03日\n    02月 +\n"
                                      "      15日\n  2005年 +\n    03月 +\n      01日\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Outline() == expected; }, 10000));
  EXPECT_EQ(Outline(), expected);
  EXPECT_EQ(Selected(), QStringLiteral("2002年/12月/01日"));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

// The pane keeps its width: the days, a level deeper, start no further right.
TEST_F(TreeYearsTest, TheDaysLabelsFitThePaneAsWithoutYears) {
  Start();
  const auto dayLeft = [this] {
    Tree().expandAll();
    QApplication::processEvents();
    return Tree().visualItemRect(Item("02月", "15日")).left();
  };
  const int withoutYears = dayLeft();
  ChooseYears();
  EXPECT_LE(dayLeft(), withoutYears);
  for (QTreeWidgetItemIterator it(&Tree()); *it; ++it) {
    const QRect label = Tree().visualItemRect(*it);
    EXPECT_LE(label.left() + Tree().fontMetrics().horizontalAdvance((*it)->text(0)), Tree().viewport()->width())
        << (*it)->text(0).toStdString();
  }
}

}  // namespace
