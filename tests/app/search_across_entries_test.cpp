#include "app/main_frame.h"
#include "app/search_result_delegate.h"
#include "app/search_results_model.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/text/cp932_codec.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPoint>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;

std::string Cp932(const char* utf8) { return platform::EncodeCp932(QString::fromUtf8(utf8)).bytes; }

// Four years of entries in CP932, Japanese and ASCII, full-width letters, bytes
// that are no CP932, and one entry no program can read (a pipe, which stops
// root too).
class SearchAcrossEntries : public testing::Test {
 protected:
  void SetUp() override {
    // A line much longer than a row, its match at the end.
    Workspace().WriteEntry("20251201.diary", Cp932("長い行") + std::string(300, 'a') + Cp932("終わりの言葉\r\r\n"));
    WriteMoreEntries();
    Workspace().WriteEntry("20221231.diary", Cp932("大晦日。Zemta の準備\r\r\n紅白を見た\r\r\n"));
    Workspace().WriteEntry("20230105.diary", Cp932("ＺＥＭＴＡで書き初め\r\r\n柿を食べた\r\r\n二度目の zemta\r\r\n"));
    Workspace().WriteEntry("20240229.diary", "\x81\xFF" + Cp932("閏日 ZEMTA\r\r\n"));
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
    ASSERT_EQ(::mkfifo(Workspace().Entry("20240301.diary").c_str(), 0600), 0);
#endif
    Workspace().WriteEntry("20251124.diary", Cp932("カキの話\r\r\n"));
    ASSERT_TRUE(m_program.Start());
  }

  virtual void WriteMoreEntries() {}
  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  QToolButton& OrderButton() const {
    return *m_program.Frame().findChild<QToolButton*>(QStringLiteral("entrySearchOrder"));
  }
  QLineEdit& Field() const { return *m_program.Frame().findChild<QLineEdit*>(QStringLiteral("entrySearchField")); }
  QListView& Results() const { return *m_program.Frame().findChild<QListView*>(QStringLiteral("entrySearchResults")); }

  // Ctrl+Shift+F, the query typed and Enter (no waiting for the pause after
  // typing), and the wait for the search's word in the status bar.
  void Search(const QString& query, const QString& status) const {
    m_program.Press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Field().hasFocus());
    testsupport::ReplaceText(&Field(), query);
    m_program.Press(Qt::Key_Return);
    ASSERT_TRUE(m_program.WaitForStatus(status)) << m_program.StatusText().toStdString();
  }

  // Each row as shown, the marked parts of its line in brackets.
  QStringList Rows() const {
    QStringList rows;
    const QAbstractItemModel& model = *Results().model();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex index = model.index(row, 0);
      QString line = index.data(zemta::SearchResultsModel::kLineRole).toString();
      const QVariantList matches = index.data(zemta::SearchResultsModel::kMatchesRole).toList();
      for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        const QPoint range = match->toPoint();
        line.insert(range.x() + range.y(), u']').insert(range.x(), u'[');
      }
      rows << index.data(zemta::SearchResultsModel::kDateRole).toString() + u' ' + line;
    }
    return rows;
  }

  QString SelectedDay() const {
    const auto items = m_program.Tree().selectedItems();
    return items.isEmpty() ? QString() : items.first()->parent()->text(0) + items.first()->text(0);
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

const QString kFound = QStringLiteral("4 行見つかりました (読めないファイル 1 件を飛ばしました)");

TEST_F(SearchAcrossEntries, TheLinesFoundReplaceTheTreeNewestFirstWithTheMatchesMarked) {
  EXPECT_EQ(m_program.OpenMenuOf(ID_EDIT_SEARCH_ENTRIES)->text(), QStringLiteral("日記を検索(&E)...\tCtrl+Shift+F"));
  Search(QStringLiteral("zemta"), kFound);
  EXPECT_FALSE(m_program.Tree().isVisible());
  EXPECT_TRUE(Results().isVisible());
  // The newest entry first; within an entry, from its top.
  const QStringList expected = {
      // The bytes that are no CP932 show as the editor shows them.
      QString::fromUcs4(U"2024年02月29日 \U000F0081\U000F00FF閏日 [ZEMTA]"),
      QStringLiteral("2023年01月05日 [ＺＥＭＴＡ]で書き初め"),
      QStringLiteral("2023年01月05日 二度目の [zemta]"),
      QStringLiteral("2022年12月31日 大晦日。[Zemta] の準備"),
  };
  EXPECT_EQ(Rows(), expected);
  // The same lines for the query in full width, or in other cases; Japanese only as it is.
  Search(QStringLiteral("ｚＥｍＴａ"), kFound);
  EXPECT_EQ(Rows(), expected);
  Search(QStringLiteral("カキ"), QStringLiteral("1 行見つかりました (読めないファイル 1 件を飛ばしました)"));
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("2025年11月24日 [カキ]の話")});
  // No line holds it: the list says so and stays, for the query to be changed.
  Search(QStringLiteral("柿の木"), QStringLiteral("見つかりません (読めないファイル 1 件を飛ばしました)"));
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_TRUE(Results().isVisible());
}

TEST_F(SearchAcrossEntries, EnterOpensTheEntryWithTheLineSelectedAfterTheSaveQuestion) {
  m_program.OpenDay("12月", "31日");
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("x"));
  Search(QStringLiteral("zemta"), kFound);
  m_program.Press(Qt::Key_Down);  // from the field into the list, on its first row
  m_program.Press(Qt::Key_Down);
  m_program.Press(Qt::Key_Down);
  ASSERT_EQ(Results().currentIndex().row(), 2);

  // Cancelled: the entry, its unsaved text and the list stay as they were.
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  m_program.Press(Qt::Key_Return);
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 1u);
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20221231.diary"));
  EXPECT_TRUE(m_program.Editor().toPlainText().endsWith(u'x'));
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_TRUE(Results().isVisible());
  EXPECT_EQ(Results().currentIndex().row(), 2);

  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  m_program.Press(Qt::Key_Return);
  EXPECT_EQ(Workspace().ReadEntry("20221231.diary"), Cp932("大晦日。Zemta の準備\r\r\n紅白を見た\r\r\nx"));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20230105.diary"));
  const QTextCursor cursor = m_program.Editor().textCursor();
  EXPECT_EQ(cursor.blockNumber(), 2);
  EXPECT_EQ(cursor.selectedText(), QStringLiteral("zemta"));
  EXPECT_FALSE(m_program.Doc().Modified());
  // The focus stays in the list, for the next row to be opened.
  EXPECT_TRUE(Results().hasFocus());
}

TEST_F(SearchAcrossEntries, EscBringsBackTheTreeWithTheSelectionOfTheEntryOpenedFromTheList) {
  m_program.OpenDay("12月", "31日");
  const auto* splitter = qobject_cast<QSplitter*>(m_program.Frame().centralWidget());
  const int treeWidth = splitter->sizes().front();
  Search(QStringLiteral("zemta"), kFound);
  // The narrow pane of the tree widens for the lines, and narrows again after.
  EXPECT_GT(splitter->sizes().front(), 2 * treeWidth);
  // A double click on the first row: an entry of another year, its month closed so far.
  const QModelIndex last = Results().model()->index(0, 0);
  const QPoint where = Results().visualRect(last).center();
  QTest::mouseClick(Results().viewport(), Qt::LeftButton, {}, where);
  QTest::mouseDClick(Results().viewport(), Qt::LeftButton, {}, where);
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20240229.diary"));
  EXPECT_EQ(m_program.Editor().textCursor().selectedText(), QStringLiteral("ZEMTA"));
  EXPECT_TRUE(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).empty());

  testsupport::FocusPane(&Results());
  m_program.Press(Qt::Key_Escape);
  EXPECT_TRUE(m_program.Tree().isVisible());
  EXPECT_FALSE(Results().isVisible());
  EXPECT_FALSE(Field().isVisible());
  EXPECT_TRUE(m_program.Tree().hasFocus());
  EXPECT_EQ(SelectedDay(), QStringLiteral("02月29日"));
  EXPECT_EQ(splitter->sizes().front(), treeWidth);
  // The count was the list's: it goes with it.
  EXPECT_EQ(m_program.StatusText(), QString());

  // Esc in the field too; the tree's selection is the one it had.
  Search(QStringLiteral("紅白"), QStringLiteral("1 行見つかりました (読めないファイル 1 件を飛ばしました)"));
  m_program.Press(Qt::Key_Escape);
  EXPECT_TRUE(m_program.Tree().isVisible());
  EXPECT_FALSE(Field().isVisible());
  EXPECT_EQ(SelectedDay(), QStringLiteral("02月29日"));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20240229.diary"));
  EXPECT_EQ(m_program.StatusText(), QString());
}

// The button beside the field switches between newest first and date order,
// searches again, and the choice stays across starts.
TEST_F(SearchAcrossEntries, TheOrderSwitchesAtTheButtonAndIsKept) {
  Search(QStringLiteral("zemta"), kFound);
  EXPECT_EQ(OrderButton().text(), QStringLiteral("新しい順"));
  EXPECT_TRUE(Rows().front().startsWith(QStringLiteral("2024年02月29日")));
  QTest::mouseClick(&OrderButton(), Qt::LeftButton);
  EXPECT_EQ(OrderButton().text(), QStringLiteral("古い順"));
  ASSERT_TRUE(m_program.WaitForStatus(kFound));
  const QStringList dateOrder = {
      QStringLiteral("2022年12月31日 大晦日。[Zemta] の準備"),
      QStringLiteral("2023年01月05日 [ＺＥＭＴＡ]で書き初め"),
      QStringLiteral("2023年01月05日 二度目の [zemta]"),
      QString::fromUcs4(U"2024年02月29日 \U000F0081\U000F00FF閏日 [ZEMTA]"),
  };
  EXPECT_EQ(Rows(), dateOrder);

  ASSERT_TRUE(m_program.Restart());
  Search(QStringLiteral("zemta"), kFound);
  EXPECT_EQ(OrderButton().text(), QStringLiteral("古い順"));
  EXPECT_EQ(Rows(), dateOrder);
}

// Each row's line as it is drawn in the list's width: a long one from a "…"
// with its match in sight, a short one whole.
TEST_F(SearchAcrossEntries, ALongLineShowsThePartAroundItsMatch) {
  const auto shown = [this](int row) {
    const QModelIndex index = Results().model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(Results().viewport());
    option.rect = Results().visualRect(index);
    QString line;
    const auto* delegate = qobject_cast<const zemta::SearchResultDelegate*>(Results().itemDelegate());
    for (const zemta::SearchResultDelegate::Piece& piece : delegate->LinePieces(option, index)) {
      line += piece.marked ? u'[' + piece.text + u']' : piece.text;
      EXPECT_LE(Results().fontMetrics().horizontalAdvance(line), option.rect.width());
    }
    return line;
  };
  Search(QStringLiteral("終わりの言葉"), QStringLiteral("1 行見つかりました (読めないファイル 1 件を飛ばしました)"));
  const QString longLine = shown(0);
  EXPECT_TRUE(longLine.startsWith(QStringLiteral("…aaa"))) << longLine.toStdString();
  EXPECT_TRUE(longLine.endsWith(QStringLiteral("aaa[終わりの言葉]"))) << longLine.toStdString();
  // The match first and the line going on: cut at the end only.
  Search(QStringLiteral("長い行"), QStringLiteral("1 行見つかりました (読めないファイル 1 件を飛ばしました)"));
  const QString longTail = shown(0);
  EXPECT_TRUE(longTail.startsWith(QStringLiteral("[長い行]aaa"))) << longTail.toStdString();
  EXPECT_TRUE(longTail.endsWith(QStringLiteral("aaa…"))) << longTail.toStdString();
  Search(QStringLiteral("紅白"), QStringLiteral("1 行見つかりました (読めないファイル 1 件を飛ばしました)"));
  EXPECT_EQ(shown(0), QStringLiteral("[紅白]を見た"));
}

// More lines than the list holds: it holds the newest, or the oldest in date
// order, and the status bar says how many there were in all.
class SearchPastTheLimit : public SearchAcrossEntries, public testing::WithParamInterface<bool> {
 protected:
  // 6,000 lines in the thirty days of January 2021.
  void WriteMoreEntries() override {
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "line " + std::to_string(i) + "\r\r\n";
    for (int day = 1; day <= 30; ++day) Workspace().WriteEntry(std::to_string(20210100 + day) + ".diary", lines);
  }
};

INSTANTIATE_TEST_SUITE_P(Orders, SearchPastTheLimit, testing::Bool());

TEST_P(SearchPastTheLimit, TheListHoldsTheNewestOrOldestAndTheStatusSaysHowManyInAll) {
  const bool newestFirst = GetParam();
  if (!newestFirst) {
    Search(QStringLiteral("zemta"), kFound);
    QTest::mouseClick(&OrderButton(), Qt::LeftButton);
  }
  Search(QStringLiteral("LINE"),
         (newestFirst ? QStringLiteral("6000 行見つかりました。新しい 5000 行を表示しています (語を絞ると残りも表示されます)")
                      : QStringLiteral("6000 行見つかりました。古い 5000 行を表示しています (語を絞ると残りも表示されます)")) +
             QStringLiteral(" (読めないファイル 1 件を飛ばしました)"));
  const QStringList rows = Rows();
  ASSERT_EQ(rows.size(), 5000);
  EXPECT_EQ(rows.front(), newestFirst ? QStringLiteral("2021年01月30日 [line] 0") : QStringLiteral("2021年01月01日 [line] 0"));
  EXPECT_EQ(rows.back(), newestFirst ? QStringLiteral("2021年01月06日 [line] 199") : QStringLiteral("2021年01月25日 [line] 199"));
}

// With the tree in years, an entry opened from the list is selected under its
// year and month, both opened, and stays so after Esc.
TEST_F(SearchAcrossEntries, WithYearsInTheTreeTheEntryOpenedFromTheListIsSelectedUnderItsYear) {
  m_program.OpenMenuOf(ID_VIEW_BY_YEAR)->trigger();
  ASSERT_TRUE(m_program.TreeOutline().startsWith(QStringLiteral("原稿 +\n  2022年\n")))
      << m_program.TreeOutline().toStdString();
  Search(QStringLiteral("zemta"), kFound);
  m_program.Press(Qt::Key_Down);
  m_program.Press(Qt::Key_Down);  // 2023年01月05日, a year that is closed
  m_program.Press(Qt::Key_Return);
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20230105.diary"));
  m_program.Press(Qt::Key_Escape);
  const auto items = m_program.Tree().selectedItems();
  ASSERT_EQ(items.size(), 1);
  const QTreeWidgetItem* day = items.first();
  EXPECT_EQ(day->parent()->parent()->text(0) + day->parent()->text(0) + day->text(0), QStringLiteral("2023年01月05日"));
  EXPECT_TRUE(day->parent()->isExpanded());
  EXPECT_TRUE(day->parent()->parent()->isExpanded());
}

}  // namespace
