#include "app/left_view.h"

#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/test_workspace.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::ModalAnswer;
using testsupport::ScriptedPrompts;

class LeftViewTest : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& names) {
    for (const std::string& name : names) Workspace().WriteEntry(name, name + "\r\r\n");
    ASSERT_TRUE(m_program.Start());
  }
  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  CLeftView& Tree() const { return m_program.Tree(); }
  QTreeWidgetItem* Item(const char* parent, const char* label) const {
    QTreeWidgetItem* item = testsupport::FindTreeItem(Tree(), QString::fromUtf8(parent), QString::fromUtf8(label));
    EXPECT_NE(item, nullptr) << parent << " " << label;
    return item;
  }
  void Click(QTreeWidgetItem* item) const { testsupport::ClickTreeItem(Tree(), item); }
  QString Outline() const { return m_program.TreeOutline(); }
  QString Editor() const { return m_program.Editor().toPlainText(); }
  // A right click on the point of the tree, answering the popup by choosing its item (or closing it).
  QStringList RightClickAndChoose(const QPoint& point, bool choose) const {
    QStringList items;
    ModalAnswer answer([&](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) items << action->text();
      if (choose)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
      else
        menu->close();
    });
    QTest::mouseClick(Tree().viewport(), Qt::RightButton, {}, point);
    EXPECT_TRUE(answer.Answered());
    return items;
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(LeftViewTest, EntriesAreGroupedByMonthUnderTheRoot) {
  Start({"20020930.diary", "20021001.diary", "20021002.diary"});
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  09月\n    30日\n  10月 +\n    01日\n    02日\n"));
  QTreeWidgetItem* root = Tree().topLevelItem(0);
  EXPECT_EQ(root->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  EXPECT_EQ(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  EXPECT_EQ(root->child(0)->child(0)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
}

TEST_F(LeftViewTest, GroupingComparesOnlyTheMonthOfConsecutiveEntries) {
  Start({"20020105.diary", "20020131.diary", "20030102.diary", "20030201.diary", "20040203.diary"});
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  01月\n    05日\n    31日\n    02日\n  02月 +\n    01日\n    03日\n"));
}

TEST_F(LeftViewTest, AnEntryWithoutAValidDateHasEmptyLabels) {
  Start({"0000.diary", "20021001.diary", "memo.diary"});
  // The first stands at the top level; the last gets a month item of its own.
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  10月\n    01日\n   +\n    \n\n"));
}

TEST_F(LeftViewTest, SelectingADayOpensItsEntryAndTheRootOrAMonthOpensNothing) {
  Start({"20020930.diary", "20021001.diary", "20021002.diary"});
  Click(Tree().topLevelItem(0));
  Click(Item("原稿", "10月"));
  EXPECT_EQ(m_program.Doc().Path(), "");
  EXPECT_EQ(Editor(), QString());

  Click(Item("10月", "01日"));
  EXPECT_EQ(Editor(), QStringLiteral("20021001.diary\n"));
  QTest::keyClick(&Tree(), Qt::Key_Down);  // the keyboard opens each day in turn
  EXPECT_EQ(Editor(), QStringLiteral("20021002.diary\n"));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20021002.diary"));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(LeftViewTest, TheContextMenuDeletesTheSelectedEntryNotTheOneUnderThePointer) {
  Start({"20020930.diary", "20021001.diary", "20021002.diary"});
  Click(Item("10月", "02日"));
  Item("原稿", "09月")->setExpanded(true);
  const QStringList items = RightClickAndChoose(Tree().visualItemRect(Item("09月", "30日")).center(), true);
  EXPECT_EQ(items, QStringList{QStringLiteral("削除(&D)")});
  EXPECT_FALSE(Workspace().EntryExists("20021002.diary"));
  EXPECT_TRUE(Workspace().EntryExists("20020930.diary"));
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  09月\n    30日\n  10月 +\n    01日\n"));  // rebuilt
  // The deleted entry leaves the editor: no text of no file, nothing to save.
  EXPECT_EQ(Editor(), QString());
  EXPECT_EQ(m_program.Doc().Path(), "");
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_FALSE(m_program.OpenMenuOf(platform::ui::kCommandFileSave)->isEnabled());
  EXPECT_TRUE(Tree().selectedItems().isEmpty());
  EXPECT_EQ(m_program.StatusText(), QStringLiteral("ごみ箱に移しました: 20021002.diary"));
}

// Ctrl+O and the recent-file list open an entry as a click does: the tree
// follows, and Cancel at the save question leaves the entry, its text and the
// selection as they were.
TEST_F(LeftViewTest, TheSelectionFollowsEntriesOpenedFromTheFileMenu) {
  Start({"20020930.diary", "20021001.diary", "20021002.diary"});
  m_prompts.QueueFileName(QString::fromStdString(Workspace().Entry("20020930.diary")));
  EXPECT_TRUE(m_program.Run(platform::ui::kCommandFileOpen));
  EXPECT_EQ(Editor(), QStringLiteral("20020930.diary\n"));
  EXPECT_TRUE(Item("09月", "30日")->isSelected());
  EXPECT_TRUE(Item("原稿", "09月")->isExpanded());

  Click(Item("10月", "02日"));
  EXPECT_TRUE(m_program.Run(platform::ui::kCommandRecentFirst + 1));  // the one before: 30 September
  EXPECT_EQ(Editor(), QStringLiteral("20020930.diary\n"));
  EXPECT_TRUE(Item("09月", "30日")->isSelected());

  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("typed"));
  m_prompts.QueueSaveAnswer(platform::SaveAnswer::Cancel);
  m_prompts.QueueFileName(QString::fromStdString(Workspace().Entry("20021001.diary")));
  EXPECT_TRUE(m_program.Run(platform::ui::kCommandFileOpen));
  EXPECT_EQ(Editor(), QStringLiteral("20020930.diary\ntyped"));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20020930.diary"));
  EXPECT_TRUE(Item("09月", "30日")->isSelected());
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

// A deleted entry can be taken back: it lies in the trash of the user's home
// (here the test's own), with the note of where it came from.
TEST_F(LeftViewTest, ADeletedEntryGoesToTheTrashOfTheHome) {
  const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
  QDir(trash).removeRecursively();  // cases run together in one program share one home
  Start({"20020930.diary", "20021001.diary"});
  Click(Item("10月", "01日"));
  RightClickAndChoose(Tree().visualItemRect(Item("10月", "01日")).center(), true);
  EXPECT_FALSE(Workspace().EntryExists("20021001.diary"));
  EXPECT_TRUE(Workspace().EntryExists("20020930.diary"));
#ifdef _WIN32
  GTEST_SKIP() << "the Recycle Bin is the shell's, with no folder of the test's own to look into";
#endif
  QFile trashed(trash + "files/20021001.diary");
  ASSERT_TRUE(trashed.open(QIODevice::ReadOnly)) << trashed.fileName().toStdString();
  EXPECT_EQ(trashed.readAll(), "20021001.diary\r\r\n");
  QFile info(trash + "info/20021001.diary.trashinfo");
  ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
  const QString origin = QString::fromStdString(Workspace().Entry("20021001.diary"));
  EXPECT_TRUE(info.readAll().contains("\nPath=" + QUrl::toPercentEncoding(origin, "/") + "\n")) << origin.toStdString();
}

TEST_F(LeftViewTest, ARightClickOnEmptySpaceShowsTheMenuAndDeletesOnlyASelectedDay) {
  Start({"20020930.diary", "20021001.diary"});
  const QPoint below(10, Tree().viewport()->height() - 5);
  EXPECT_EQ(RightClickAndChoose(below, true).size(), 1);
  EXPECT_TRUE(Workspace().EntryExists("20020930.diary"));
  EXPECT_TRUE(Workspace().EntryExists("20021001.diary"));

  Click(Item("原稿", "10月"));  // a month is no entry
  RightClickAndChoose(below, true);
  EXPECT_TRUE(Workspace().EntryExists("20021001.diary"));

  Click(Item("10月", "01日"));
  RightClickAndChoose(below, false);  // the menu closed without a choice
  EXPECT_TRUE(Workspace().EntryExists("20021001.diary"));
  RightClickAndChoose(below, true);
  EXPECT_FALSE(Workspace().EntryExists("20021001.diary"));
}

TEST_F(LeftViewTest, TheEditMenusDeleteRemovesTheSelectedEntryWhileTheTreeIsActive) {
  Start({"20020930.diary", "20021001.diary"});
  Click(Item("10月", "01日"));
  testsupport::FocusPane(&Tree());
  EXPECT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  EXPECT_FALSE(Workspace().EntryExists("20021001.diary"));
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  09月 +\n    30日\n"));
  EXPECT_TRUE(Tree().selectedItems().isEmpty());  // a rebuild drops the selection
}

TEST_F(LeftViewTest, AfterTheLastEntryIsDeletedTheOldItemsStayAndDoNothing) {
  Start({"20021001.diary"});
  Click(Item("10月", "01日"));
  testsupport::FocusPane(&Tree());
  EXPECT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  EXPECT_FALSE(Workspace().EntryExists("20021001.diary"));
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  10月 +\n    01日\n"));
  EXPECT_EQ(m_program.Doc().GetEntry(0), nullptr);
  Click(Item("原稿", "10月"));
  Click(Item("10月", "01日"));
  EXPECT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(LeftViewTest, AnEntryThatCannotBeRemovedIsReportedAndTheTreeStays) {
  Start({"20020930.diary", "20021001.diary"});
  Click(Item("10月", "01日"));
  QFile::remove(QString::fromStdString(Workspace().Entry("20021001.diary")));
  testsupport::FocusPane(&Tree());
  EXPECT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("20021001.diary"))) << errors[0].text.toStdString();
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  09月\n    30日\n  10月 +\n    01日\n"));
}

TEST_F(LeftViewTest, PrintPreviewFromTheTreeShowsTheOpenEntry) {
#ifdef _WIN32
  if (!testsupport::PdfTextsReadable()) GTEST_SKIP() << "no pdftotext on this Windows to read the printed pages";
#endif
  Start({"20021001.diary"});
  Click(Item("10月", "01日"));
  const QString pdf = QString::fromStdString(Workspace().Folder().File("entry.pdf"));
  m_prompts.QueuePdfPrinter(pdf);
  testsupport::FocusPane(&Tree());
  EXPECT_TRUE(m_program.Run(platform::ui::kCommandPrintPreview));
  const QStringList pages = testsupport::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 1);
  // pdftotext reads the narrow blanks of the page number "1 / 1" as none.
  EXPECT_EQ(pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            (QStringList{QStringLiteral("2002年10月01日 (火)"), QStringLiteral("20021001.diary"), QStringLiteral("1/1")}));
}

TEST_F(LeftViewTest, ARebuildAfterANewDatedEntryShowsItInDateOrder) {
  Start({"20020930.diary", "20021002.diary"});
  Workspace().WriteEntry("20021001.diary");
  Tree().FillTree();
  EXPECT_EQ(Outline(), QStringLiteral("原稿 +\n  09月\n    30日\n  10月 +\n    01日\n    02日\n"));
  for (int i = 0; i < 3; ++i) EXPECT_NE(m_program.Doc().GetEntry(i), nullptr);
}

}  // namespace
