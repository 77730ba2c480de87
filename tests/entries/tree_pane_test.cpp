#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/left_view.h"
#include "res/command_ids.h"

#include "tests/support/scripted_prompts.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Entry names of count days in a row from the date (year, month, day).
std::vector<std::string> Days(int year, int month, int day, int count) {
  std::vector<std::string> names;
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  date.tm_hour = 12;
  for (int i = 0; i < count; ++i, ++date.tm_mday) {
    std::mktime(&date);
    char name[32];
    std::strftime(name, sizeof name, "%Y%m%d.diary", &date);
    names.emplace_back(name);
  }
  return names;
}

class TreePaneTest : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& names) {
    for (const std::string& name : names) m_program.Workspace().WriteEntry(name, "x\r\r\n");
    ASSERT_TRUE(m_program.Start());
    ASSERT_TRUE(Tree().isVisible());
  }
  CLeftView& Tree() const { return m_program.Tree(); }
  QSplitter& Splitter() const { return *qobject_cast<QSplitter*>(m_program.Frame().centralWidget()); }

  // The label as the item draws it: the style's text room, less its margins, elides it.
  QString Shown(const QTreeWidgetItem* item) const {
    QStyleOptionViewItem option;
    option.initFrom(Tree().viewport());
    option.rect = Tree().visualItemRect(item);
    option.text = item->text(0);
    option.features = QStyleOptionViewItem::HasDisplay;
    const QStyle* style = Tree().style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Tree()) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &Tree());
    return Tree().fontMetrics().elidedText(item->text(0), Qt::ElideRight, room.width() - 2 * margin);
  }
  // Every item whose label does not show whole, all years and months open.
  std::string CutLabels() const {
    Tree().expandAll();
    QApplication::processEvents();
    QStringList cut;
    for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
      if (Shown(*it) != (*it)->text(0)) cut << (*it)->text(0);
    return cut.join(u' ').toStdString();
  }
  // The tool tip that resting the pointer on the item shows; empty for none.
  QString ToolTipOf(const QTreeWidgetItem* item) const {
    Tree().scrollToItem(item);
    const QPoint at = Tree().visualItemRect(item).center();
    QHelpEvent help(QEvent::ToolTip, at, Tree().viewport()->mapToGlobal(at));
    QApplication::sendEvent(Tree().viewport(), &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
  }
  void ShowYears() const { m_program.OpenMenuOf(ID_VIEW_BY_YEAR)->trigger(); }

  testsupport::ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

// Two years of months and a month of days: more than the pane's height, so
// the vertical scroll bar takes its part of the width.
std::vector<std::string> TallTree() {
  std::vector<std::string> names;
  for (int month = 1; month <= 12; ++month)
    for (const int year : {2024, 2025}) names.push_back(std::to_string(year * 10000 + month * 100 + 28) + ".diary");
  for (const std::string& name : Days(2026, 1, 1, 31)) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// In the desktop's font and in each of the Japanese fonts the program is used with.
class TreePaneFontTest : public TreePaneTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (*GetParam()) QApplication::setFont(QFont(QString::fromUtf8(GetParam())));
  }
  void TearDown() override { QApplication::setFont(m_font); }

 private:
  QFont m_font = QApplication::font();
};

INSTANTIATE_TEST_SUITE_P(Fonts, TreePaneFontTest, testing::Values("", "IPAPGothic", "Noto Sans CJK JP"));

TEST_P(TreePaneFontTest, EveryLabelShowsWholeAtTheDefaultWidthWithoutAndWithYears) {
  Start(TallTree());
  if (*GetParam()) {
    ASSERT_EQ(Tree().fontInfo().family(), QString::fromUtf8(GetParam()));
  }
  const int width = Splitter().sizes().front();
  EXPECT_EQ(CutLabels(), "");
  EXPECT_TRUE(Tree().verticalScrollBar()->isVisible());
  EXPECT_FALSE(Tree().horizontalScrollBar()->isVisible());
  ShowYears();
  EXPECT_EQ(CutLabels(), "");
  EXPECT_TRUE(Tree().verticalScrollBar()->isVisible());
  EXPECT_FALSE(Tree().horizontalScrollBar()->isVisible());
  EXPECT_EQ(Splitter().sizes().front(), width);
}

// Made narrower than its labels, the pane cuts them, and each cut one shows
// whole where the pointer rests on it; a whole label has no tool tip.
TEST_F(TreePaneTest, ACutLabelShowsWholeInItsToolTip) {
  Start(TallTree());
  ShowYears();
  QTreeWidgetItem* lastDay = Tree().topLevelItem(0)->child(2)->child(0)->child(30);
  ASSERT_EQ(lastDay->text(0), QStringLiteral("31日"));
  EXPECT_EQ(ToolTipOf(lastDay), QString());
  const QList<int> sizes = Splitter().sizes();
  Splitter().setSizes({sizes[0] / 2, sizes[0] / 2 + sizes[1]});
  QApplication::processEvents();
  ASSERT_NE(Shown(lastDay), QStringLiteral("31日"));
  EXPECT_EQ(ToolTipOf(lastDay), QStringLiteral("31日"));
}

// At start the tree shows where the diary ends, and selects and opens nothing.
TEST_F(TreePaneTest, AtStartTheLastDayIsInSightUnselected) {
  Start(Days(2012, 1, 1, 900));
  const QTreeWidgetItem* root = Tree().topLevelItem(0);
  const QTreeWidgetItem* lastMonth = root->child(root->childCount() - 1);
  const QTreeWidgetItem* lastDay = lastMonth->child(lastMonth->childCount() - 1);
  ASSERT_EQ(lastMonth->text(0) + lastDay->text(0), QStringLiteral("06月18日"));
  EXPECT_TRUE(lastMonth->isExpanded());
  EXPECT_TRUE(Tree().viewport()->rect().contains(Tree().visualItemRect(lastDay)));
  EXPECT_TRUE(Tree().selectedItems().isEmpty());
  EXPECT_TRUE(m_program.Doc().Path().empty());
}

// The tree pane at its width in the main window: labels that fit show no
// horizontal scroll bar, however many months are open.
TEST_F(TreePaneTest, LabelsThatFitShowNoHorizontalScrollBar) {
  Start({"20020916.diary", "20021001.diary", "20021124.diary"});
  EXPECT_EQ(CutLabels(), "");
  EXPECT_FALSE(Tree().horizontalScrollBar()->isVisible());
}

}  // namespace
