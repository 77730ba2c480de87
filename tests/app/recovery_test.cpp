// The recovery copy of unsaved text, on the whole program: written a while
// after typing rests or when the window loses the focus, gone when the text is
// saved or given up or its entry deleted, and offered at the next start, also
// after the program was killed.
#include "app/main_frame.h"
#include "app/recovery_keeper.h"
#include "app/recovery_store.h"
#include "platform/io/file_stamp.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/left_view.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <memory>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using testsupport::ZemtaProgram;
namespace ui = platform::ui;

QString U(const char* text) { return QString::fromUtf8(text); }

constexpr int kRestore = 0;
constexpr int kDiscard = 1;
constexpr int kLater = 2;

// The entry the tests edit, 1 October 2002, as the file holds it.
constexpr char kEntry[] = "20021001.diary";
constexpr char kEntryBytes[] = "first\r\r\n";

// Every copy in the per-user recovery folder.
std::vector<RecoveryCopy> Copies() {
  const CRecoveryStore store;
  std::vector<RecoveryCopy> copies;
  for (const QString& file : store.List())
    if (std::optional<RecoveryCopy> copy = store.Read(file)) copies.push_back(*copy);
  return copies;
}

bool WaitForCopies(size_t count, int milliseconds = CRecoveryKeeper::kRestMilliseconds + 3000) {
  return QTest::qWaitFor([count] { return Copies().size() == count; }, milliseconds);
}

// The window takes the focus, as a click into it gives it; another window,
// as another program's would.
void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class RecoveryTest : public testing::Test {
 protected:
  RecoveryTest() {
    // The tests of one program share its home.
    QDir(CRecoveryStore::DefaultFolder()).removeRecursively();
    Workspace().WriteEntry(kEntry, kEntryBytes);
    Workspace().WriteEntry("20021002.diary", "second\r\r\n");
  }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }

  // The start, with 1 October open and the text typed at its end.
  void StartTyping(const QString& text) {
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("10月", "01日");
    testsupport::TypeAtEnd(m_program.Editor(), text);
    ASSERT_TRUE(m_program.Doc().Modified());
  }

  // A copy left behind for the entry, as a program that ended without saving leaves it.
  void LeaveCopy(const std::string& entryPath, const std::string& loadedBytes, const QString& text) const {
    const CRecoveryStore store;
    const RecoveryCopy copy{entryPath, platform::FileStamp::HashOf(loadedBytes), m_madeAt, text};
    ASSERT_TRUE(store.Write(store.NewCopyFile(), copy).ok());
  }

  std::vector<ScriptedPrompts::Question> Choices() const {
    return m_prompts.QuestionsOf(ScriptedPrompts::Kind::Choice);
  }

  ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
  // 2002/10/01 21:30:05 in Japan, where the workspace keeps the clock.
  const QDateTime m_madeAt = QDateTime::fromSecsSinceEpoch(1033475405, Qt::UTC);
};

TEST_F(RecoveryTest, ACopyIsWrittenAWhileAfterTypingRestsAndGoesWithTheSave) {
  // A character CP932 cannot hold is kept too: the copy is UTF-8.
  StartTyping(U("more \u00E9"));
  EXPECT_TRUE(Copies().empty()) << "the keystroke writes nothing itself";
  ASSERT_TRUE(WaitForCopies(1));
  const RecoveryCopy copy = Copies().front();
  EXPECT_EQ(copy.entryPath, Workspace().Entry(kEntry));
  EXPECT_EQ(copy.text, U("first\nmore \u00E9"));
  EXPECT_EQ(copy.loadedHash, platform::FileStamp::HashOf(kEntryBytes));
  EXPECT_LE(std::abs(copy.madeAt.secsTo(QDateTime::currentDateTime())), 10);
  // Nothing new beside the entries, and no copy named like one.
  EXPECT_EQ(QDir(QString::fromStdString(Workspace().Folder().File("log"))).entryList(QDir::Files),
            QStringList({U(kEntry), U("20021002.diary")}));
  for (const QString& file : CRecoveryStore().List()) EXPECT_FALSE(file.endsWith(U(".diary"), Qt::CaseInsensitive));

  m_program.Press(Qt::Key_Backspace);
  m_program.Press(Qt::Key_Backspace);
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\nmore");
  EXPECT_TRUE(Copies().empty());
  // Nothing comes back once the wait is over.
  QTest::qWait(CRecoveryKeeper::kRestMilliseconds + 500);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, TheWindowLosingTheFocusWritesTheCopyAtOnce) {
  StartTyping(U("more"));
  QWidget other;
  Activate(other);
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies().front().text, U("first\nmore"));
}

TEST_F(RecoveryTest, GivingTheTextUpRemovesTheCopy) {
  QWidget other;
  StartTyping(U("more"));
  Activate(other);
  ASSERT_EQ(Copies().size(), 1u);
  // No at the save question when another entry is opened.
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  Activate(m_program.Frame());
  m_program.OpenDay("10月", "02日");
  EXPECT_EQ(m_program.Editor().toPlainText(), U("second\n"));
  EXPECT_TRUE(Copies().empty());

  // No at the save question when the program ends.
  testsupport::TypeAtEnd(m_program.Editor(), U("more"));
  Activate(other);
  ASSERT_EQ(Copies().size(), 1u);
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  EXPECT_TRUE(m_program.Run(ui::kCommandExit));
  EXPECT_FALSE(m_program.Frame().isVisible());
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(Workspace().ReadEntry("20021002.diary"), "second\r\r\n");
}

TEST_F(RecoveryTest, DeletingTheEntryRemovesItsCopy) {
  QWidget other;
  StartTyping(U("more"));
  Activate(other);
  ASSERT_EQ(Copies().size(), 1u);
  // A copy of the same entry that an earlier program left goes too.
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("older"));
  ASSERT_EQ(Copies().size(), 2u);
  Activate(m_program.Frame());
  testsupport::FocusPane(&m_program.Tree());
  EXPECT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  EXPECT_FALSE(Workspace().EntryExists(kEntry));
  EXPECT_TRUE(Copies().empty());
  QTest::qWait(CRecoveryKeeper::kRestMilliseconds + 500);
  EXPECT_TRUE(Copies().empty());
}

// At start-up, each copy is offered with the entry's name, the copy's time and
// what happened to the entry's file since.
TEST_F(RecoveryTest, TheQuestionNamesTheEntryTheTimeAndWhatBecameOfTheFile) {
  struct Case {
    const char* name;
    std::string entry;        // the copy's entry path
    std::string loadedBytes;  // what the copy says it was based on
    const char* note;
  };
  const std::string gone = Workspace().Folder().File("gone/20021003.diary");
  const Case cases[] = {
      {"the file as it was", Workspace().Entry(kEntry), kEntryBytes, ""},
      {"the file changed since", Workspace().Entry(kEntry), "other\r\r\n",
       "\n\nこの日記のファイルは、控えたあとでほかのプログラムによって変更されています。"},
      {"the file deleted since", Workspace().Entry("20021005.diary"), "fifth\r\r\n",
       "\n\nこの日記のファイルは、控えたあとで削除されています。"},
      {"the folder gone", gone, "third\r\r\n",
       "\n\nこの日記のフォルダはもうありません。復元すると、別の名前を付けて保存します。"},
      {"a text that had no file yet", "", "", "\n\n復元すると、名前を付けて保存します。"},
  };
  for (const Case& c : cases) LeaveCopy(c.entry, c.loadedBytes, U("text"));
  ASSERT_TRUE(m_program.Start());
  const auto choices = Choices();
  ASSERT_EQ(choices.size(), std::size(cases));
  QStringList texts;
  for (const auto& choice : choices) texts.append(choice.text);
  for (const Case& c : cases) {
    const QString name = c.entry.empty() ? U("名前のない文書") : QString::fromStdString(c.entry);
    const QString expected = name +
                             U(" に保存されていない変更が残っています (2002/10/01 21:30:05 に控えたもの)。\n復元しますか?") +
                             U(c.note);
    EXPECT_TRUE(texts.contains(expected)) << c.name << "\n" << texts.join(U("\n--\n")).toStdString();
  }
  EXPECT_EQ(choices.front().answers, QStringList({U("復元する"), U("破棄する"), U("あとで決める")}));
  // Unanswered, as a closed box: every copy stays for the next start.
  EXPECT_EQ(Copies().size(), std::size(cases));
  EXPECT_FALSE(m_program.Doc().Modified());
}

TEST_F(RecoveryTest, RestoreOpensTheEntryWithTheTextUnsaved) {
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("first\nrestored"));
  m_prompts.QueueChoice(kRestore);
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Choices().size(), 1u);
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry(kEntry));
  EXPECT_EQ(m_program.Editor().toPlainText(), U("first\nrestored"));
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_EQ(Workspace().ReadEntry(kEntry), kEntryBytes);
  // The copy stays until the text is saved: the program may end again first.
  EXPECT_EQ(Copies().size(), 1u);
  EXPECT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\nrestored");
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, DiscardRemovesTheCopyAndLeavesTheEntry) {
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("dropped"));
  m_prompts.QueueChoice(kDiscard);
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Choices().size(), 1u);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(m_program.Editor().toPlainText(), QString());
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_EQ(Workspace().ReadEntry(kEntry), kEntryBytes);
}

TEST_F(RecoveryTest, ACopyWhoseFolderIsGoneIsSavedUnderTheNameTheUserGives) {
  LeaveCopy(Workspace().Folder().File("gone/20021003.diary"), "third\r\r\n", U("third\nrestored"));
  m_prompts.QueueChoice(kRestore);
  m_prompts.QueueFileName(QString::fromStdString(Workspace().Entry("20021003.diary")));
  ASSERT_TRUE(m_program.Start());
  const auto asked = m_prompts.QuestionsOf(ScriptedPrompts::Kind::FileName);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].file.forOpening);
  EXPECT_EQ(Workspace().ReadEntry("20021003.diary"), "third\r\r\nrestored");
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, LaterKeepsTheCopyAndACopyARunningProgramKeepsIsNotOffered) {
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("later"));
  const std::vector<QString> files = CRecoveryStore().List();
  LeaveCopy(Workspace().Entry("20021002.diary"), "second\r\r\n", U("kept elsewhere"));
  QString kept;
  for (const QString& file : CRecoveryStore().List())
    if (file != files.front()) kept = file;
  // Held as the program that writes the copy holds it.
  const std::unique_ptr<QLockFile> keeper = CRecoveryStore().Lock(kept);
  ASSERT_NE(keeper, nullptr);
  m_prompts.QueueChoice(kLater);
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Choices().size(), 1u);
  EXPECT_TRUE(Choices().front().text.contains(QString::fromStdString(Workspace().Entry(kEntry))));
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_FALSE(m_program.Doc().Modified());
}

// The program that gets killed: a test program of its own, started by the test below.
TEST(RecoveryChild, DISABLED_TypesAndWaitsToBeKilled) {
  const QString workspace = qEnvironmentVariable("ZEMTA_TEST_WORKSPACE");
  ASSERT_FALSE(workspace.isEmpty());
  ZemtaProgram::Options options;
  options.workspaceFolder = workspace.toStdString();
  ZemtaProgram program(options);
  ASSERT_TRUE(program.Start());
  program.OpenDay("10月", "01日");
  testsupport::TypeAtEnd(program.Editor(), U("typed 日記"));
  ASSERT_TRUE(WaitForCopies(1));
  program.Workspace().Folder().Write("typed", "");
  QTest::qWait(60000);
}

TEST_F(RecoveryTest, AProgramKilledAfterTypingOffersItsTextAtTheNextStart) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(U("ZEMTA_TEST_HOME"), QDir::homePath());
  environment.insert(U("ZEMTA_TEST_WORKSPACE"), QString::fromStdString(Workspace().Folder().Path()));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {U("--gtest_also_run_disabled_tests"),
               U("--gtest_filter=RecoveryChild.DISABLED_TypesAndWaitsToBeKilled")});
  ASSERT_TRUE(child.waitForStarted());
  const bool typed = QTest::qWaitFor(
      [&] { return Workspace().Folder().Exists("typed") || child.state() == QProcess::NotRunning; }, 30000);
  ASSERT_TRUE(typed && Workspace().Folder().Exists("typed")) << child.readAll().toStdString();
  child.kill();  // SIGKILL, or TerminateProcess on Windows: no chance to clean up
  ASSERT_TRUE(child.waitForFinished(10000));
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(Workspace().ReadEntry(kEntry), kEntryBytes);

  m_prompts.QueueChoice(kRestore);
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Choices().size(), 1u);
  const QString question = Choices().front().text;
  const QString entry = QString::fromStdString(Workspace().Entry(kEntry));
  EXPECT_TRUE(question.startsWith(entry + U(" に保存されていない変更"))) << question.toStdString();
  EXPECT_TRUE(question.contains(QDateTime::currentDateTime().toString(U("yyyy/MM/dd")))) << question.toStdString();
  EXPECT_EQ(m_program.Editor().toPlainText(), U("first\ntyped 日記"));
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_EQ(Workspace().ReadEntry(kEntry), kEntryBytes);

  testsupport::FocusPane(&m_program.Editor());
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\ntyped \x93\xFA\x8B\x4C");
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_TRUE(Copies().empty());
}

}  // namespace
