#include "app/zemta_doc.h"

#include "app/zemta_view.h"
#include "entries/left_view.h"
#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "platform/ui/template_dialog.h"
#include "res/command_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/test_application.h"
#include "tests/support/test_frame.h"
#include "tests/support/test_workspace.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using testsupport::TestApplication;
using testsupport::TestWorkspace;
namespace ui = platform::ui;

std::string TodaysName() { return CTime::GetCurrentTime().Format("%Y%m%d.diary"); }

class ZemtaDocTest : public testing::Test {
 protected:
  ~ZemtaDocTest() override { platform::InjectIoFault(platform::IoFault::None); }

  // Starts with three entries: 30 September, 1 and 2 October 2002.
  void StartWithThreeEntries() {
    m_workspace.WriteEntry("20020930.diary", "September\r\r\n");
    m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
    m_workspace.WriteEntry("20021002.diary", "second\r\r\n");
    ASSERT_TRUE(m_app.Start());
  }

  testsupport::TestFrame& Frame() { return m_app.Frame(); }
  QTreeWidgetItem* Day(const char* month, const char* day) {
    return Frame().FindItem(QString::fromUtf8(month), QString::fromUtf8(day));
  }
  void Open(const char* month, const char* day) {
    QTreeWidgetItem* item = Day(month, day);
    ASSERT_NE(item, nullptr) << month << day;
    Frame().Click(item);
  }
  void Type(const QString& text) { Frame().TypeAtEnd(text); }
  QString Editor() const { return m_app.Frame().Editor().toPlainText(); }
  QString Selected() const {
    const auto items = m_app.Frame().Tree().selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(0);
  }

  TestWorkspace m_workspace;
  ScriptedPrompts m_prompts;
  TestApplication m_app;
};

TEST_F(ZemtaDocTest, StartUpScansTheFolderAndCreatesNoEntry) {
  StartWithThreeEntries();
  EXPECT_EQ(m_app.Doc().GetEntryCount(), 3);
  EXPECT_EQ(m_app.Doc().Title(), QStringLiteral("Zemta v1.00"));
  EXPECT_EQ(m_app.Doc().Path(), "");
  EXPECT_FALSE(m_workspace.EntryExists(TodaysName()));
  EXPECT_EQ(QDir(QString::fromStdString(m_workspace.Entry(""))).count(), 3u + 2u);  // with . and ..
  EXPECT_EQ(m_app.Doc().GetEntry(0)->GetPath(), m_workspace.Entry("20020930.diary"));
  EXPECT_EQ(m_app.Doc().GetEntry(2)->GetPath(), m_workspace.Entry("20021002.diary"));
  for (const int outside : {-1, 3, 100}) EXPECT_EQ(m_app.Doc().GetEntry(outside), nullptr) << outside;
  EXPECT_EQ(m_app.Doc().FindEntryByTime(CTime::FromLocal(2002, 10, 1)), m_app.Doc().GetEntry(1));
  EXPECT_EQ(m_app.Doc().FindEntryByTime(CTime::FromLocal(2002, 10, 3)), nullptr);
}

TEST_F(ZemtaDocTest, TodaysEntryIsCreatedByTheSecondNewDocumentCommandOnly) {
  StartWithThreeEntries();
  Open("10月", "01日");
  ASSERT_EQ(Editor(), QStringLiteral("first\n"));
  EXPECT_TRUE(Frame().Run(ui::kCommandFileNew));
  EXPECT_TRUE(m_workspace.EntryExists(TodaysName()));
  EXPECT_EQ(m_workspace.ReadEntry(TodaysName()), "");
  EXPECT_EQ(Editor(), QString());
  EXPECT_EQ(m_app.Doc().Path(), "");  // the new entry is not opened
  EXPECT_EQ(m_app.Doc().GetEntryCount(), 4);  // the initial update rescanned
  const QString today = QString::fromStdString(CTime::GetCurrentTime().Format("%d")) + QStringLiteral("日");
  EXPECT_TRUE(Frame().TreeOutline().contains(today)) << Frame().TreeOutline().toStdString();
}

TEST_F(ZemtaDocTest, ANewDocumentOnAnExistingEntryLeavesItsText) {
  m_workspace.WriteEntry(TodaysName(), "kept\r\r\n");
  ASSERT_TRUE(m_app.Start());
  Frame().Click(Frame().FindItem(QString::fromStdString(CTime::GetCurrentTime().Format("%m")) + QStringLiteral("月"),
                                 QString::fromStdString(CTime::GetCurrentTime().Format("%d")) + QStringLiteral("日")));
  EXPECT_EQ(Editor(), QStringLiteral("kept\n"));
  EXPECT_TRUE(Frame().Run(ui::kCommandFileNew));
  EXPECT_EQ(Editor(), QString());
  EXPECT_EQ(m_workspace.ReadEntry(TodaysName()), "kept\r\r\n");
}

TEST_F(ZemtaDocTest, StartedWithAFileTheFirstNewCommandOnlyEndsTheStartUp) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  ASSERT_TRUE(m_app.Start(m_workspace.Entry("20021001.diary")));
  EXPECT_EQ(Editor(), QStringLiteral("first\n"));
  EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("20021001.diary"));
  EXPECT_TRUE(Frame().Run(ui::kCommandFileNew));
  EXPECT_FALSE(m_workspace.EntryExists(TodaysName()));
  EXPECT_TRUE(Frame().Run(ui::kCommandFileNew));
  EXPECT_TRUE(m_workspace.EntryExists(TodaysName()));
}

TEST_F(ZemtaDocTest, TheDateDialogCreatesTheEntryOfTheChosenDate) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("unsaved"));
  const auto answerDialog = [](const char* year, const char* month, const char* day, int button) {
    return [=](QWidget* dialog) {
      auto* date = dynamic_cast<platform::ui::TemplateDialog*>(dialog);
      ASSERT_NE(date, nullptr);
      date->ControlAs<QLineEdit>(1046)->setText(QString::fromLatin1(year));
      date->ControlAs<QLineEdit>(1047)->setText(QString::fromLatin1(month));
      date->ControlAs<QLineEdit>(1048)->setText(QString::fromLatin1(day));
      date->ControlAs<QPushButton>(button)->click();
    };
  };
  {
    testsupport::ModalAnswer answer(answerDialog("2002", "13", "5", platform::ui::kIdOk));  // 5 January 2003
    EXPECT_TRUE(Frame().Run(ID_FILE_NEW_DATE));
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_EQ(m_workspace.ReadEntry("20030105.diary"), "");
  EXPECT_TRUE(Frame().TreeOutline().contains(QStringLiteral("  01月 +\n    05日\n"))) << Frame().TreeOutline().toStdString();
  // No save question, and the entry being edited stays as it was.
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_EQ(Editor(), QStringLiteral("first\nunsaved"));
  EXPECT_TRUE(m_app.Doc().Modified());
  EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("20021001.diary"));
  {
    testsupport::ModalAnswer answer(answerDialog("2002", "11", "11", platform::ui::kIdCancel));
    EXPECT_TRUE(Frame().Run(ID_FILE_NEW_DATE));
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_FALSE(m_workspace.EntryExists("20021111.diary"));
}

TEST_F(ZemtaDocTest, SelectingAnotherEntryWithUnsavedText) {
  StartWithThreeEntries();
  Open("10月", "01日");
  EXPECT_FALSE(m_app.Doc().Modified());  // loading is no edit
  Type(QStringLiteral("more"));
  ASSERT_TRUE(m_app.Doc().Modified());

  // Cancel: the current entry stays, with its text and path, and so does the selection.
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("first\nmore"));
  EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("20021001.diary"));
  EXPECT_TRUE(m_app.Doc().Modified());
  EXPECT_EQ(Selected(), QStringLiteral("01日"));
  EXPECT_EQ(m_workspace.ReadEntry("20021001.diary"), "first\r\r\n");

  // No: the text is dropped, the other entry loads unmodified.
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("second\n"));
  EXPECT_FALSE(m_app.Doc().Modified());
  EXPECT_EQ(m_workspace.ReadEntry("20021001.diary"), "first\r\r\n");

  // Yes: the text is saved with its line breaks as CR CR LF, then the other entry loads.
  Type(QStringLiteral("\n\u65e5\u8a18"));  // 日記 on a new line
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  Open("09月", "30日");
  EXPECT_EQ(m_workspace.ReadEntry("20021002.diary"), "second\r\r\n\r\r\n\x93\xFA\x8B\x4C");
  EXPECT_EQ(Editor(), QStringLiteral("September\n"));
  EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("20020930.diary"));

  // An unedited entry asks nothing.
  Open("10月", "01日");
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 3u);
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

TEST_F(ZemtaDocTest, AnEntryThatCannotBeReadKeepsTheCurrentOneAndSaysSo) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("edit"));
  QFile::remove(QString::fromStdString(m_workspace.Entry("20021002.diary")));
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("first\nedit"));
  EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("20021001.diary"));
  EXPECT_TRUE(m_app.Doc().Modified());
  EXPECT_EQ(Selected(), QStringLiteral("01日"));
  EXPECT_TRUE(Frame().StatusText().contains(QStringLiteral("20021002.diary"))) << Frame().StatusText().toStdString();
}

TEST_F(ZemtaDocTest, SaveIsEnabledOnlyWhenModifiedAndWritesTheEntry) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Frame().Focus(&Frame().Editor());
  EXPECT_FALSE(Frame().Router().State(ui::kCommandFileSave).enabled);
  EXPECT_FALSE(Frame().Run(ui::kCommandFileSave));
  Type(QStringLiteral("x"));
  EXPECT_TRUE(Frame().Router().State(ui::kCommandFileSave).enabled);
  QTest::keyClick(&Frame().Editor(), Qt::Key_Return);
  EXPECT_TRUE(Frame().Run(ui::kCommandFileSave));
  EXPECT_EQ(m_workspace.ReadEntry("20021001.diary"), "first\r\r\nx\r\r\n");
  EXPECT_FALSE(m_app.Doc().Modified());
  EXPECT_FALSE(Frame().Router().State(ui::kCommandFileSave).enabled);
  EXPECT_EQ(m_app.Doc().Title(), QStringLiteral("Zemta v1.00"));

  // Save As writes the other name, which becomes the current entry; the title stays.
  m_prompts.QueueFileName(QString::fromStdString(m_workspace.Entry("copy.diary")));
  EXPECT_TRUE(Frame().Run(ui::kCommandFileSaveAs));
  EXPECT_EQ(m_workspace.ReadEntry("copy.diary"), "first\r\r\nx\r\r\n");
  EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("copy.diary"));
  EXPECT_EQ(m_app.Doc().Title(), QStringLiteral("Zemta v1.00"));
}

TEST_F(ZemtaDocTest, AFailedSaveNamesTheFileAndTheReasonAndStaysModified) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("x"));
  platform::InjectIoFault(platform::IoFault::Replace);
  EXPECT_TRUE(Frame().Run(ui::kCommandFileSave));
  EXPECT_TRUE(m_app.Doc().Modified());
  EXPECT_EQ(m_workspace.ReadEntry("20021001.diary"), "first\r\r\n");
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("20021001.diary"))) << errors[0].text.toStdString();
  EXPECT_GT(errors[0].text.size(), QString::fromStdString(m_workspace.Entry("20021001.diary")).size() + 10);
}

TEST_F(ZemtaDocTest, TextCp932CannotHoldIsRefusedAtSave) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Type(QStringLiteral("\u00e9t\u00e9"));  // été on the second line: CP932 has no é
  EXPECT_TRUE(Frame().Run(ui::kCommandFileSave));
  EXPECT_TRUE(m_app.Doc().Modified());
  EXPECT_EQ(m_workspace.ReadEntry("20021001.diary"), "first\r\r\n");
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("2 行目"))) << errors[0].text.toStdString();
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("「\u00e9」"))) << errors[0].text.toStdString();
}

TEST_F(ZemtaDocTest, EditingCommandsWorkInTheEditorAndDeleteInTheTree) {
  StartWithThreeEntries();
  Open("10月", "01日");
  Frame().Editor().selectAll();
  Frame().Focus(&Frame().Editor());
  EXPECT_TRUE(Frame().Router().State(ui::kCommandCopy).enabled);
  EXPECT_FALSE(Frame().Router().State(ID_ENTRY_DELETE).enabled);
  EXPECT_FALSE(Frame().Run(ID_ENTRY_DELETE));
  EXPECT_TRUE(m_workspace.EntryExists("20021001.diary"));

  Frame().Focus(&Frame().Tree());
  for (const int id : {ui::kCommandCopy, ui::kCommandCut, ui::kCommandPaste, ui::kCommandUndo})
    EXPECT_FALSE(Frame().Router().State(id).enabled) << id;
  EXPECT_TRUE(Frame().Router().State(ID_ENTRY_DELETE).enabled);
}

TEST_F(ZemtaDocTest, EmptyOrMissingManuscriptFolderGivesNoTreeAndNoFile) {
  for (const bool makeFolder : {true, false}) {
    TestWorkspace workspace(TestWorkspace::Options{"", "", makeFolder});
    TestApplication app;
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(app.Frame().Tree().topLevelItemCount(), 0);
    EXPECT_EQ(app.Doc().RefreshEntries(), -1);
    EXPECT_FALSE(workspace.EntryExists(TodaysName()));
  }
}

TEST_F(ZemtaDocTest, SubFoldersNamedLikeEntriesAreSearched) {
  m_workspace.WriteEntry("20021001.diary");
  QDir log(QString::fromStdString(m_workspace.Entry("")));
  log.mkpath(QStringLiteral("old.diary"));
  log.mkpath(QStringLiteral("plain"));
  m_workspace.WriteEntry("old.diary/20010101.diary");
  m_workspace.WriteEntry("plain/20010202.diary");
  m_workspace.WriteEntry("20021002.DIARY");
  m_workspace.WriteEntry("20021003.txt");
  ASSERT_TRUE(m_app.Start());
  ASSERT_EQ(m_app.Doc().GetEntryCount(), 3);
  EXPECT_EQ(m_app.Doc().GetEntry(0)->GetPath(), m_workspace.Entry("20021001.diary"));
  EXPECT_EQ(m_app.Doc().GetEntry(1)->GetPath(), m_workspace.Entry("20021002.DIARY"));
  EXPECT_EQ(m_app.Doc().GetEntry(2)->GetPath(), m_workspace.Entry("old.diary/20010101.diary"));
}

TEST(ZemtaDocFolderTest, ARelativeManuscriptFolderIsTakenFromTheScriptsFolder) {
  TestWorkspace workspace(TestWorkspace::Options{"./log", "velkin.rb", true});
  workspace.WriteEntry("20021001.diary");
  const QString before = QDir::currentPath();
  QDir::setCurrent(QDir::rootPath());
  {
    CZemtaDoc document;
    EXPECT_EQ(document.RefreshEntries(), 0);
    EXPECT_EQ(document.GetEntryCount(), 1);
  }
  QDir::setCurrent(before);
}

TEST(ZemtaDocFolderTest, WithoutAScriptPathARelativeFolderIsTakenFromTheCurrentFolder) {
  TestWorkspace workspace(TestWorkspace::Options{"log", "", true});
  workspace.WriteEntry("20021001.diary");
  const QString before = QDir::currentPath();
  {
    CZemtaDoc document;
    QDir::setCurrent(QDir::rootPath());
    EXPECT_EQ(document.RefreshEntries(), -1);
    QDir::setCurrent(QString::fromStdString(workspace.Folder().Path()));
    EXPECT_EQ(document.RefreshEntries(), 0);
  }
  QDir::setCurrent(before);
}

}  // namespace
