#include "app/zemta_doc.h"

#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/date_dialog_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/test_workspace.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QTextCursor>
#include <QClipboard>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using testsupport::TestWorkspace;
using testsupport::TodaysEntryName;
using testsupport::ZemtaProgram;
namespace ui = platform::ui;

class ZemtaDocTest : public testing::Test {
 protected:
  // The injected fault is set by a free function and would outlast the fixture. Clearing it here
  // works even when a failed assertion ends a test early.
  ~ZemtaDocTest() override { platform::InjectIoFault(platform::IoFault::None); }

  // Starts with three entries: 30 September, 1 and 2 October 2002.
  void StartWithThreeEntries() {
    Workspace().WriteEntry("20020930.diary", "September\r\r\n");
    Workspace().WriteEntry("20021001.diary", "first\r\r\n");
    Workspace().WriteEntry("20021002.diary", "second\r\r\n");
    ASSERT_TRUE(m_program.Start());
  }

  const TestWorkspace& Workspace() const { return m_program.Workspace(); }
  CZemtaDoc& Doc() const { return m_program.Doc(); }
  void Open(const char* month, const char* day) const { m_program.OpenDay(month, day); }
  void Type(const QString& text) const { testsupport::TypeAtEnd(m_program.Editor(), text); }
  void Focus(QWidget* pane) const { testsupport::FocusPane(pane); }
  QString Editor() const { return m_program.Editor().toPlainText(); }
  QString Outline() const { return m_program.TreeOutline(); }
  QString Selected() const {
    const auto items = m_program.Tree().selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(0);
  }
  // Today's day item selected, its month open, and in the tree's sight.
  void ExpectTodaySelectedAndInSight() const {
    const CTime now = CTime::GetCurrentTime();
    QTreeWidgetItem* day = testsupport::FindTreeItem(m_program.Tree(), QString::fromStdString(now.Format("%m")) + u'月',
                                                     QString::fromStdString(now.Format("%d")) + u'日');
    ASSERT_NE(day, nullptr) << Outline().toStdString();
    EXPECT_TRUE(day->isSelected());
    EXPECT_TRUE(day->parent()->isExpanded());
    const QRect shown = m_program.Tree().visualItemRect(day);
    EXPECT_TRUE(!shown.isEmpty() && m_program.Tree().viewport()->rect().contains(shown)) << Outline().toStdString();
  }
  // The command's menu item as the user sees it on opening its menu.
  bool Enabled(int command) const { return m_program.OpenMenuOf(command)->isEnabled(); }

  ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
};

TEST_F(ZemtaDocTest, StartUpScansTheFolderAndCreatesNoEntry) {
  StartWithThreeEntries();
  EXPECT_EQ(Doc().GetEntryCount(), 3);
  EXPECT_EQ(Doc().Title(), QStringLiteral("Zemta v1.00"));
  EXPECT_EQ(Doc().Path(), "");
  EXPECT_FALSE(Workspace().EntryExists(TodaysEntryName()));
  EXPECT_EQ(QDir(QString::fromStdString(Workspace().Entry(""))).count(), 3u + 2u);  // with . and ..
  // The order here follows the file names, which happens to be date order. It is not sorted by
  // date in general: SubFoldersNamedLikeEntriesAreSearched has an entry of 2001 after two of 2002.
  EXPECT_EQ(Doc().GetEntry(0)->GetPath(), Workspace().Entry("20020930.diary"));
  EXPECT_EQ(Doc().GetEntry(2)->GetPath(), Workspace().Entry("20021002.diary"));
  // The valid indexes are 0 to 2. Below, at and beyond the count the result is null, not the
  // nearest entry.
  for (const int outside : {-1, 3, 100}) EXPECT_EQ(Doc().GetEntry(outside), nullptr) << outside;
  // Pointers are compared: the search by date returns the very entry the list holds, and null for
  // a day that has none.
  EXPECT_EQ(Doc().FindEntryByTime(CTime::FromLocal(2002, 10, 1)), Doc().GetEntry(1));
  EXPECT_EQ(Doc().FindEntryByTime(CTime::FromLocal(2002, 10, 3)), nullptr);
}

// Ctrl+N, wherever the focus is, opens today's entry as a click on its day
// would; the text typed then goes into it with Ctrl+S, and nothing asks for a name.
TEST_F(ZemtaDocTest, CtrlNOpensTodaysEntryAndCtrlSWritesIntoIt) {
  StartWithThreeEntries();
  for (QWidget* pane : {static_cast<QWidget*>(&m_program.Editor()), static_cast<QWidget*>(&m_program.Tree())}) {
    SCOPED_TRACE(pane->metaObject()->className());
    Open("10月", "01日");
    Focus(pane);
    m_program.Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Workspace().ReadEntry(TodaysEntryName()), "");
    EXPECT_EQ(Doc().Path(), Workspace().Entry(TodaysEntryName()));
    EXPECT_EQ(Editor(), QString());
    ExpectTodaySelectedAndInSight();
  }
  Focus(&m_program.Editor());
  Type(QStringLiteral("\u65e5\u8a18\nline"));  // 日記
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Workspace().ReadEntry(TodaysEntryName()), "\x93\xFA\x8B\x4C\r\r\nline");
  EXPECT_FALSE(Doc().Modified());
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_EQ(Doc().Title(), QStringLiteral("Zemta v1.00"));
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n");
}

TEST_F(ZemtaDocTest, CtrlNOnADayWhoseEntryExistsOpensItsText) {
  Workspace().WriteEntry(TodaysEntryName(), "kept\r\r\n");
  ASSERT_TRUE(m_program.Start());
  Focus(&m_program.Tree());
  m_program.Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Editor(), QStringLiteral("kept\n"));
  EXPECT_EQ(Workspace().ReadEntry(TodaysEntryName()), "kept\r\r\n");
  ExpectTodaySelectedAndInSight();
  // Again on the open entry, answering No: it is not read again, its unsaved text stays.
  Type(QStringLiteral("more"));
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  EXPECT_TRUE(m_program.Run(ui::kCommandFileNew));
  EXPECT_EQ(Editor(), QStringLiteral("kept\nmore"));
  EXPECT_TRUE(Doc().Modified());
}

// The save question comes first: Cancel creates and changes nothing, No drops
// the text, Yes saves it; either of these opens today's entry.
TEST(ZemtaDocCtrlNTest, AsksAboutTheUnsavedTextFirst) {
  struct Case {
    SaveAnswer answer;
    bool opened;
    std::string septemberAfter;
  };
  const Case cases[] = {{SaveAnswer::Cancel, false, "September\r\r\n"},
                        {SaveAnswer::No, true, "September\r\r\n"},
                        {SaveAnswer::Yes, true, "September\r\r\nedit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    ScriptedPrompts prompts;
    prompts.QueueSaveAnswer(c.answer);  // for the first question, Ctrl+N's
    ZemtaProgram program;
    program.Workspace().WriteEntry("20020930.diary", "September\r\r\n");
    ASSERT_TRUE(program.Start());
    program.OpenDay("09月", "30日");
    testsupport::TypeAtEnd(program.Editor(), QStringLiteral("edit"));
    program.Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(program.Workspace().EntryExists(TodaysEntryName()), c.opened);
    EXPECT_EQ(program.Workspace().ReadEntry("20020930.diary"), c.septemberAfter);
    const std::string current = c.opened ? TodaysEntryName() : "20020930.diary";
    EXPECT_EQ(program.Doc().Path(), program.Workspace().Entry(current));
    EXPECT_EQ(program.Editor().toPlainText(), c.opened ? QString() : QStringLiteral("September\nedit"));
    EXPECT_EQ(program.Doc().Modified(), !c.opened);
    EXPECT_EQ(prompts.UnansweredCount(), 0);
  }
}

TEST_F(ZemtaDocTest, StartedWithAFileCtrlNOpensTodaysEntryAndTheStartUpCreatesNone) {
  Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  ASSERT_TRUE(m_program.Start({QString::fromStdString(Workspace().Entry("20021001.diary"))}));
  EXPECT_EQ(Editor(), QStringLiteral("first\n"));
  EXPECT_FALSE(Workspace().EntryExists(TodaysEntryName()));
  EXPECT_TRUE(m_program.Run(ui::kCommandFileNew));
  EXPECT_EQ(Doc().Path(), Workspace().Entry(TodaysEntryName()));
  ExpectTodaySelectedAndInSight();
}

// The dated entry as today's: the question, then the date, then the entry opened.
TEST_F(ZemtaDocTest, TheDateDialogOpensTheEntryOfTheChosenDate) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("unsaved"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  {
    testsupport::DateDialogAnswer answer("2002", "13", "5");  // 5 January 2003
    EXPECT_TRUE(m_program.Run(ID_FILE_NEW_DATE));
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\nunsaved");
  EXPECT_EQ(Workspace().ReadEntry("20030105.diary"), "");
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20030105.diary"));
  EXPECT_EQ(Editor(), QString());
  EXPECT_TRUE(Outline().contains(QStringLiteral("  01月 +\n    05日\n"))) << Outline().toStdString();
  EXPECT_EQ(Selected(), QStringLiteral("05日"));

  // Cancel at the question: no date is asked, nothing is made.
  Type(QStringLiteral("new"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  {
    testsupport::DateDialogAnswer answer("2002", "11", "11");
    EXPECT_TRUE(m_program.Run(ID_FILE_NEW_DATE));
    EXPECT_FALSE(answer.Answered());
  }
  EXPECT_EQ(Editor(), QStringLiteral("new"));
  EXPECT_TRUE(Doc().Modified());
  // Cancel in the dialog: nothing is made either.
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  {
    testsupport::DateDialogAnswer answer("2002", "11", "11", platform::ui::kIdCancel);
    EXPECT_TRUE(m_program.Run(ID_FILE_NEW_DATE));
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_FALSE(Workspace().EntryExists("20021111.diary"));
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20030105.diary"));
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

TEST_F(ZemtaDocTest, SelectingAnotherEntryWithUnsavedText) {
  StartWithThreeEntries();
  Open("10月", "01日");
  EXPECT_FALSE(Doc().Modified());  // loading is no edit
  Type(QStringLiteral("more"));
  ASSERT_TRUE(Doc().Modified());

  // Cancel: the current entry stays, with its text and path, and so does the selection.
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("first\nmore"));
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20021001.diary"));
  EXPECT_TRUE(Doc().Modified());
  // The selection has to return to the old day, or the tree would point to one entry while the
  // editor holds another.
  EXPECT_EQ(Selected(), QStringLiteral("01日"));
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n");

  // No: the text is dropped, the other entry loads unmodified.
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("second\n"));
  EXPECT_FALSE(Doc().Modified());
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n");

  // Yes: the text is saved with its line breaks as CR CR LF, then the other entry loads.
  Type(QStringLiteral("\n\u65e5\u8a18"));  // 日記 on a new line
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  Open("09月", "30日");
  EXPECT_EQ(Workspace().ReadEntry("20021002.diary"), "second\r\r\n\r\r\n\x93\xFA\x8B\x4C");
  EXPECT_EQ(Editor(), QStringLiteral("September\n"));
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20020930.diary"));

  // An unedited entry asks nothing.
  Open("10月", "01日");
  // One question each for Cancel, No and Yes; the last opening left an unedited entry and added
  // none.
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 3u);
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

TEST_F(ZemtaDocTest, AnEntryThatCannotBeReadKeepsTheCurrentOneAndSaysSo) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("edit"));
  // Removed after the scan, so the tree still offers the day and the failure comes only when the
  // entry is read.
  QFile::remove(QString::fromStdString(Workspace().Entry("20021002.diary")));
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  Open("10月", "02日");
  // The answer was No, yet the edit survives: the typed text may be given up only once the other
  // entry has been read. Path, modified flag and selection stay with it.
  EXPECT_EQ(Editor(), QStringLiteral("first\nedit"));
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20021001.diary"));
  EXPECT_TRUE(Doc().Modified());
  EXPECT_EQ(Selected(), QStringLiteral("01日"));
  EXPECT_TRUE(m_program.StatusText().contains(QStringLiteral("20021002.diary"))) << m_program.StatusText().toStdString();
}

// What was said about one entry goes when another opens.
TEST_F(ZemtaDocTest, AMessageAboutAnEntryGoesWhenAnotherOpens) {
  StartWithThreeEntries();
  Open("10月", "01日");
  QFile::remove(QString::fromStdString(Workspace().Entry("20021001.diary")));
  ASSERT_TRUE(m_program.WaitForStatus(
      QStringLiteral("外部で削除されたか名前が変わりました。保存すると同じ名前で書き直します: 20021001.diary")))
      << m_program.StatusText().toStdString();
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("second\n"));
  EXPECT_FALSE(m_program.StatusText().contains(QStringLiteral("20021001"))) << m_program.StatusText().toStdString();
}

// 編集 > 削除 on the open entry with unsaved text: the entry goes, and with it
// its text; nothing is left to save or to ask about.
TEST_F(ZemtaDocTest, DeletingTheOpenEntryEmptiesTheEditor) {
  StartWithThreeEntries();
  Open("10月", "02日");
  Type(QStringLiteral("unsaved"));
  Focus(&m_program.Tree());
  EXPECT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  EXPECT_FALSE(Workspace().EntryExists("20021002.diary"));
  EXPECT_EQ(Editor(), QString());
  EXPECT_EQ(Doc().Path(), "");
  EXPECT_FALSE(Enabled(ui::kCommandFileSave));
  EXPECT_EQ(m_program.StatusText(), QStringLiteral("ごみ箱に移しました: 20021002.diary"));
  // Typing now and saving asks for a name: the text belongs to no entry.
  Focus(&m_program.Editor());
  Type(QStringLiteral("new"));
  EXPECT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::FileName).size(), 1u);
  EXPECT_FALSE(Workspace().EntryExists("20021002.diary"));
  EXPECT_TRUE(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).empty());
}

TEST_F(ZemtaDocTest, SaveIsEnabledOnlyWhenModifiedAndWritesTheEntry) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Focus(&m_program.Editor());
  EXPECT_FALSE(Enabled(ui::kCommandFileSave));
  // Run returns false for a command that is disabled at the moment.
  EXPECT_FALSE(m_program.Run(ui::kCommandFileSave));
  Type(QStringLiteral("x"));
  EXPECT_TRUE(Enabled(ui::kCommandFileSave));
  QTest::keyClick(&m_program.Editor(), Qt::Key_Return);
  EXPECT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\nx\r\r\n");
  EXPECT_FALSE(Doc().Modified());
  // A successful save clears the modified flag, and the menu item follows it.
  EXPECT_FALSE(Enabled(ui::kCommandFileSave));
  EXPECT_EQ(Doc().Title(), QStringLiteral("Zemta v1.00"));

  // Save As writes the other name, which becomes the current entry; the title stays.
  m_prompts.QueueFileName(QString::fromStdString(Workspace().Entry("copy.diary")));
  EXPECT_TRUE(m_program.Run(ui::kCommandFileSaveAs));
  EXPECT_EQ(Workspace().ReadEntry("copy.diary"), "first\r\r\nx\r\r\n");
  EXPECT_EQ(Doc().Path(), Workspace().Entry("copy.diary"));
  EXPECT_EQ(Doc().Title(), QStringLiteral("Zemta v1.00"));
}

// Another program's bytes of the same size under the same time are still its
// own: Ctrl+S asks before writing over them, and Cancel keeps them.
TEST_F(ZemtaDocTest, SaveAsksBeforeWritingOverOtherBytesOfTheSameSizeAndTime) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("x"));
  const std::string path = Workspace().Entry("20021001.diary");
  const auto time = std::filesystem::last_write_time(path);
  Workspace().WriteEntry("20021001.diary", "FIRST\r\r\n");
  std::filesystem::last_write_time(path, time);
  m_prompts.QueueChoice(2);  // キャンセル
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(m_prompts.QuestionsOf(ScriptedPrompts::Kind::Choice).empty());
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "FIRST\r\r\n");
  EXPECT_TRUE(Doc().Modified());
}

TEST_F(ZemtaDocTest, AFailedSaveNamesTheFileAndTheReasonAndStaysModified) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("x"));
  platform::InjectIoFault(platform::IoFault::Replace);
  // The command counts as run even though the save fails, so its return value tells nothing about
  // the file. The modified flag, the unchanged bytes and the one error shown do.
  EXPECT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_TRUE(Doc().Modified());
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n");
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("20021001.diary"))) << errors[0].text.toStdString();
  // The message must exceed the path by more than ten characters, which leaves room for a reason
  // without fixing its wording.
  EXPECT_GT(errors[0].text.size(), QString::fromStdString(Workspace().Entry("20021001.diary")).size() + 10);
}

TEST_F(ZemtaDocTest, TextCp932CannotHoldIsRefusedAtSave) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("\u00e9t\u00e9"));  // été on the second line: CP932 has no é
  EXPECT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_TRUE(Doc().Modified());
  // The save is all or nothing: the lines that CP932 could hold are not written either.
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n");
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("2 行目"))) << errors[0].text.toStdString();
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("「\u00e9」"))) << errors[0].text.toStdString();
}

// "〜" as a Japanese input method sends it (U+301C), typed and pasted from a web
// page, is saved as CP932's own wave dash, and a reload shows CP932's form.
TEST_F(ZemtaDocTest, TheWaveDashTypedOrPastedIsSavedAsCp932Holds) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("9\u301C5"));
  QApplication::clipboard()->setText(QStringLiteral("\u301C\u2212"));
  m_program.Editor().moveCursor(QTextCursor::End);
  m_program.Press(Qt::Key_V, Qt::ControlModifier);
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Doc().Modified());
  EXPECT_TRUE(m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error).empty());
  // Typed: 9, wave dash 81 60, 5. Pasted: 81 60 again, then the minus sign as 81 7C. The literal
  // is split before the 5 because a hex escape would otherwise take that digit in as well.
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n9\x81\x60" "5\x81\x60\x81\x7C");
  // Going to another day and back makes the editor load the text from the file again.
  Open("10月", "02日");
  Open("10月", "01日");
  // The last line break is not in the file; loading ends the last line with one even where the
  // file does not.
  EXPECT_EQ(Editor(), QStringLiteral("first\n9\uFF5E5\uFF5E\uFF0D\n"));
}

TEST_F(ZemtaDocTest, EditingCommandsWorkInTheEditorAndDeleteInTheTree) {
  StartWithThreeEntries();
  Open("10月", "01日");
  // Copy needs a selection to be enabled, so the text is selected before the menu is looked at.
  m_program.Editor().selectAll();
  Focus(&m_program.Editor());
  EXPECT_TRUE(Enabled(ui::kCommandCopy));
  EXPECT_FALSE(Enabled(ID_ENTRY_DELETE));
  EXPECT_FALSE(m_program.Run(ID_ENTRY_DELETE));
  EXPECT_TRUE(Workspace().EntryExists("20021001.diary"));

  // The day is still selected in the tree, so moving the focus alone switches the text commands
  // off and the delete command on.
  Focus(&m_program.Tree());
  for (const int id : {ui::kCommandCopy, ui::kCommandCut, ui::kCommandPaste, ui::kCommandUndo})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(ID_ENTRY_DELETE));
}

// A missing folder is named at once; an empty one is no news.
TEST(ZemtaDocStartTest, EmptyOrMissingManuscriptFolderGivesNoTreeAndNoFile) {
  for (const bool makeFolder : {true, false}) {
    ScriptedPrompts prompts;
    ZemtaProgram program({.makeLogFolder = makeFolder});
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(program.Tree().topLevelItemCount(), 0);
    EXPECT_EQ(program.Doc().RefreshEntries(), -1);
    EXPECT_FALSE(program.Workspace().EntryExists(TodaysEntryName()));
    const QString missing = QStringLiteral("原稿フォルダがありません: ") + QString::fromStdString(program.File("log"));
    if (makeFolder)
      EXPECT_FALSE(program.StatusText().contains(QStringLiteral("原稿フォルダ"))) << program.StatusText().toStdString();
    else
      EXPECT_EQ(program.StatusText(), missing);
  }
}

// An entry whose bytes read as UTF-8 says so, and is shown and kept as code
// page 932 all the same: an edit undone by hand and saved gives its bytes back.
TEST(ZemtaDocEncodingTest, AnEntryThatLooksLikeUtf8SaysSoAndKeepsItsBytes) {
  const struct {
    const char* bytes;
    bool utf8;
  } cases[] = {
      {"\xE6\x97\xA5\xE8\xA8\x98\r\r\n", true},               // 日記 in UTF-8
      {"\xEF\xBB\xBF\xE6\x97\xA5\xE8\xA8\x98\r\r\n", true},  // with its byte order mark
      {"\x93\xFA\x8B\x4C\r\r\n", false},                        // 日記 in code page 932
      {"plain\r\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ScriptedPrompts prompts;
    ZemtaProgram program;
    program.Workspace().WriteEntry("20021001.diary", c.bytes);
    ASSERT_TRUE(program.Start());
    program.OpenDay("10月", "01日");
    const QString said = QString::fromStdString(program.Workspace().Entry("20021001.diary")) +
                         QStringLiteral(" は UTF-8 で書かれているようですが、コードページ 932 として表示しています。");
    if (c.utf8)
      EXPECT_EQ(program.StatusText(), said);
    else
      EXPECT_FALSE(program.StatusText().contains(QStringLiteral("UTF-8"))) << program.StatusText().toStdString();
    testsupport::TypeAtEnd(program.Editor(), QStringLiteral("x"));
    program.Press(Qt::Key_Backspace);
    program.Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(program.Doc().Modified());
    EXPECT_EQ(program.Workspace().ReadEntry("20021001.diary"), c.bytes);
  }
}

TEST_F(ZemtaDocTest, SubFoldersNamedLikeEntriesAreSearched) {
  Workspace().WriteEntry("20021001.diary");
  // An empty name gives the manuscript folder itself.
  QDir log(QString::fromStdString(Workspace().Entry("")));
  log.mkpath(QStringLiteral("old.diary"));
  // This folder's name does not end like an entry, so the file inside it is not found.
  log.mkpath(QStringLiteral("plain"));
  Workspace().WriteEntry("old.diary/20010101.diary");
  Workspace().WriteEntry("plain/20010202.diary");
  // The ending is matched without regard to case, while the .txt file below is passed over. Two
  // files here and one in old.diary make the three entries expected.
  Workspace().WriteEntry("20021002.DIARY");
  Workspace().WriteEntry("20021003.txt");
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Doc().GetEntryCount(), 3);
  EXPECT_EQ(Doc().GetEntry(0)->GetPath(), Workspace().Entry("20021001.diary"));
  EXPECT_EQ(Doc().GetEntry(1)->GetPath(), Workspace().Entry("20021002.DIARY"));
  EXPECT_EQ(Doc().GetEntry(2)->GetPath(), Workspace().Entry("old.diary/20010101.diary"));
}

TEST(ZemtaDocFolderTest, ARelativeManuscriptFolderIsTakenFromTheScriptsFolder) {
  TestWorkspace workspace(TestWorkspace::Options{"./log", "velkin.rb", true});
  workspace.WriteEntry("20021001.diary");
  const QString before = QDir::currentPath();
  // The current folder is moved away from the workspace, so "./log" can be found only by starting
  // from the script's folder.
  QDir::setCurrent(QDir::rootPath());
  {
    CZemtaDoc document;
    EXPECT_EQ(document.RefreshEntries(), 0);
    EXPECT_EQ(document.GetEntryCount(), 1);
  }
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  QDir::setCurrent(before);
}

TEST(ZemtaDocFolderTest, WithoutAScriptPathARelativeFolderIsTakenFromTheCurrentFolder) {
  TestWorkspace workspace(TestWorkspace::Options{"log", "", true});
  workspace.WriteEntry("20021001.diary");
  const QString before = QDir::currentPath();
  {
    CZemtaDoc document;
    // Changed after the document was constructed: the same object finds nothing from the root
    // folder and one entry from the workspace, so the relative path is resolved at each refresh
    // and not kept from construction.
    QDir::setCurrent(QDir::rootPath());
    EXPECT_EQ(document.RefreshEntries(), -1);
    QDir::setCurrent(QString::fromStdString(workspace.Folder().Path()));
    EXPECT_EQ(document.RefreshEntries(), 0);
  }
  QDir::setCurrent(before);
}

}  // namespace

// Ctrl+N and the dated entry, with no manuscript folder: the user is told which
// file could not be made and why; no file and no folder appear anywhere.
TEST(ZemtaDocStartTest, ANewEntryThatCannotBeMadeIsNamedWithTheReason) {
  ScriptedPrompts prompts;
  ZemtaProgram program({.makeLogFolder = false});
  ASSERT_TRUE(program.Start());
  // The start was the start-up step, so this first command already tries to create today's entry.
  // It counts as run although the file cannot be made.
  EXPECT_TRUE(program.Run(ui::kCommandFileNew));
  {
    testsupport::DateDialogAnswer answer("2002", "11", "3");
    EXPECT_TRUE(program.Run(ID_FILE_NEW_DATE));
    ASSERT_TRUE(answer.Answered());
  }
  const auto errors = prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 2u);
  const QString folderMissing = QString::fromUtf8("保存先のフォルダがありません。");
  // The errors come in the order of the two commands. The second name is spelled out as
  // std::string because both pairs must have the same type for the list to be deduced.
  for (const auto& [error, name] : {std::pair{errors[0], TodaysEntryName()}, std::pair{errors[1], std::string("20021103.diary")}})
    EXPECT_EQ(error.text, QString::fromStdString(program.Workspace().Entry(name)) + u'\n' + folderMissing);
  // The manuscript folder itself must not have been created on the way to the failed entry.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(program.Workspace().Entry(""))));
  EXPECT_EQ(program.Doc().GetEntry(0), nullptr);
}
