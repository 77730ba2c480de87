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
#include "app/left_view.h"
#include "platform/prompt/prompts_installation.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/qt_prompts.h"
#include "res/command_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
std::vector<zemta::RecoveryCopy> Copies() {
  const zemta::RecoveryStore store;
  std::vector<zemta::RecoveryCopy> copies;
  for (const QString& file : store.List())
    if (std::optional<zemta::RecoveryCopy> copy = store.Read(file)) copies.push_back(*copy);
  return copies;
}

bool WaitForCopies(size_t count, int milliseconds = zemta::RecoveryKeeper::kRestMilliseconds + 3000) {
  return QTest::qWaitFor([count] { return Copies().size() == count; }, milliseconds);
}

// The window takes the focus, as a click into it gives it; another window,
// as another program's would.
void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A file where the recovery folder should be: neither a copy nor its lock can be made.
void BlockRecoveryFolder() {
  const QString folder = zemta::RecoveryStore::DefaultFolder();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
  QFile file(folder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

void UnblockRecoveryFolder() { ASSERT_TRUE(QFile::remove(zemta::RecoveryStore::DefaultFolder())); }

// What the status bar says while no copy can be kept.
QString NotKept(const char* reason) {
  return U("保存していない変更の控えを残せません。") + U(reason) + U(" (") + QDir::toNativeSeparators(zemta::RecoveryStore::DefaultFolder()) + U(")");
}

QByteArray ReadBytes(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
}

class RecoveryTest : public testing::Test {
 protected:
  RecoveryTest() {
    // The tests of one program share its home.
    QDir(zemta::RecoveryStore::DefaultFolder()).removeRecursively();
    QFile::remove(zemta::RecoveryStore::DefaultFolder());
    Workspace().WriteEntry(kEntry, kEntryBytes);
    Workspace().WriteEntry("20021002.diary", "second\r\r\n");
  }
  ~RecoveryTest() override { platform::InjectIoFault(platform::IoFault::None); }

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
    const zemta::RecoveryStore store;
    const zemta::RecoveryCopy copy{entryPath, platform::FileStamp::HashOf(loadedBytes), m_madeAt, text};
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
  const zemta::RecoveryCopy copy = Copies().front();
  EXPECT_EQ(copy.entryPath, Workspace().Entry(kEntry));
  EXPECT_EQ(copy.text, U("first\nmore \u00E9"));
  EXPECT_EQ(copy.loadedHash, platform::FileStamp::HashOf(kEntryBytes));
  EXPECT_LE(std::abs(copy.madeAt.secsTo(QDateTime::currentDateTime())), 10);
  // Nothing new beside the entries, and no copy named like one.
  EXPECT_EQ(QDir(QString::fromStdString(Workspace().Folder().File("log"))).entryList(QDir::Files),
            QStringList({U(kEntry), U("20021002.diary")}));
  for (const QString& file : zemta::RecoveryStore().List()) EXPECT_FALSE(file.endsWith(U(".diary"), Qt::CaseInsensitive));

  m_program.Press(Qt::Key_Backspace);
  m_program.Press(Qt::Key_Backspace);
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\nmore");
  EXPECT_TRUE(Copies().empty());
  // Nothing comes back once the wait is over.
  QTest::qWait(zemta::RecoveryKeeper::kRestMilliseconds + 500);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, TheWindowLosingTheFocusWritesTheCopyAtOnce) {
  StartTyping(U("more"));
  QWidget other;
  Activate(other);
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies().front().text, U("first\nmore"));
}

// While no copy can be kept, the user hears why, once; after a copy was kept
// again, the next failure is said again.
TEST_F(RecoveryTest, ACopyThatCannotBeKeptIsSaidOnceInTheStatusBar) {
  QWidget other;
  BlockRecoveryFolder();
  StartTyping(U("more"));
  Activate(other);
  EXPECT_EQ(m_program.StatusText().toStdString(), NotKept("保存先のフォルダがありません。").toStdString());
  m_program.Frame().ShowStatusMessage(U("other news"));
  Activate(m_program.Frame());
  testsupport::TypeAtEnd(m_program.Editor(), U(" again"));
  Activate(other);
  EXPECT_EQ(m_program.StatusText().toStdString(), "other news") << "said once, not at every pause";

  UnblockRecoveryFolder();
  Activate(m_program.Frame());
  testsupport::TypeAtEnd(m_program.Editor(), U("!"));
  Activate(other);
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies().front().text, U("first\nmore again!"));

  platform::InjectIoFault(platform::IoFault::Write);
  Activate(m_program.Frame());
  testsupport::TypeAtEnd(m_program.Editor(), U("?"));
  Activate(other);
  EXPECT_EQ(m_program.StatusText().toStdString(), NotKept("ディスクの空きが足りません。").toStdString());
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies().front().text, U("first\nmore again!")) << "the copy before stays whole";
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
  QTest::qWait(zemta::RecoveryKeeper::kRestMilliseconds + 500);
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
  // The tree shows where the restored text belongs.
  const QList<QTreeWidgetItem*> selected = m_program.Tree().selectedItems();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.front()->parent()->text(0) + selected.front()->text(0), U("10月01日"));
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

// A copy names its file itself: only an entry of the manuscript folder, after
// ".." and links are resolved, takes the text back; any other copy comes back
// as a text without a name, so that Save asks for one.
TEST_F(RecoveryTest, ACopyOfAnyOtherFileThanAnEntryIsRestoredOnlyForSaveAs) {
  const testsupport::TempFolder& folder = Workspace().Folder();
  for (const char* name : {"elsewhere", "log/2002"})
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.File(name))));
  folder.Write("elsewhere/20021009.diary", "kept\r\r\n");
  folder.Write("20021001.diary", "kept\r\r\n");
  folder.Write("notes.txt", "kept\r\r\n");
  Workspace().WriteEntry("notes.txt", "kept\r\r\n");
  Workspace().WriteEntry("20021301.diary", "kept\r\r\n");
  Workspace().WriteEntry("2002/20021003.diary", "kept\r\r\n");
  ASSERT_TRUE(QFile::link(QString::fromStdString(folder.File("elsewhere/20021009.diary")),
                          QString::fromStdString(Workspace().Entry("20021009.diary"))));
  struct Case {
    const char* name;
    std::string path;
    bool intoEntry;
    QString shown;  // the path as the question shows it, when not as it is
  };
  const std::string log = Workspace().Entry("");
  const Case cases[] = {
      {"an entry in a folder of the manuscript folder", log + "2002/20021003.diary", true, {}},
      {"a file outside the manuscript folder", folder.File("notes.txt"), false, {}},
      {"an entry's name out of the folder through ..", log + "../20021001.diary", false, {}},
#ifndef _WIN32  // QFile::link makes a shortcut there, a file of its own that leads nowhere
      {"a link out of the folder", log + "20021009.diary", false, {}},
#endif
      {"another file of the folder", log + "notes.txt", false, {}},
      {"an entry's name with no such day", log + "20021301.diary", false, {}},
      {"a line break in the name", log + "x\n\n20021001.diary", false,
       QString::fromStdString(log) + U("x(U+000A)(U+000A)20021001.diary")},
  };
  bool started = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(zemta::RecoveryStore::DefaultFolder()).removeRecursively();
    LeaveCopy(c.path, "kept\r\r\n", U("restored"));
    m_prompts.QueueChoice(kRestore);
    const size_t askedBefore = m_prompts.QuestionsOf(ScriptedPrompts::Kind::FileName).size();
    ASSERT_TRUE(started ? m_program.Restart() : m_program.Start());
    started = true;
    const QString shown = c.shown.isEmpty() ? QDir::toNativeSeparators(QString::fromStdString(c.path)) : c.shown;
    const QString note = c.intoEntry
                             ? QString()
                             : U("\n\nこの控えの保存先は原稿フォルダの日記ではないため、そこには書き込みません。"
                                 "復元すると、名前を付けて保存します。");
    EXPECT_EQ(
        Choices().back().text.toStdString(),
        (shown + U(" に保存されていない変更が残っています (2002/10/01 21:30:05 に控えたもの)。\n復元しますか?") + note)
            .toStdString());
    EXPECT_EQ(m_program.Editor().toPlainText().toStdString(), "restored");
    EXPECT_TRUE(m_program.Doc().Modified());
    EXPECT_EQ(m_program.Doc().Path(), c.intoEntry ? c.path : std::string());
    if (c.intoEntry) continue;
    // Asked at once, as for a text that never had a file; cancelled, and again at Ctrl+S.
    testsupport::FocusPane(&m_program.Editor());
    m_program.Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::FileName).size(), askedBefore + 2);
    EXPECT_TRUE(m_program.Doc().Modified());
    for (const std::string file :
         {"notes.txt", "20021001.diary", "elsewhere/20021009.diary", "log/notes.txt", "log/20021301.diary"})
      EXPECT_EQ(folder.Read(file), "kept\r\r\n") << file;
  }
}

// A copy cut short (a full disk, a crash of the system) or emptied is no
// copy: it is never offered, and kept aside once under another name, since
// what it holds may still be the user's words.
TEST_F(RecoveryTest, ACopyCutShortIsSetAsideOnceAndNamedInTheStatusBar) {
  const QByteArray damaged[] = {
      "",
      "Zemta recovery",
      "Zemta recovery copy 1",
      "Zemta recovery copy 1\nentry=%2Ftmp%2F2002",
      "Zemta recovery copy 1\nentry=\nloaded=\nmade=1033475405000\n",
      "Zemta recovery copy 1\nentry=\nloaded=\nmade=soon\n\nwords",
  };
  QStringList files;
  for (const QByteArray& bytes : damaged) {
    files.append(zemta::RecoveryStore::DefaultFolder() + QStringLiteral("/cut-%1.zemta-recovery").arg(files.size()));
    ASSERT_TRUE(QDir().mkpath(zemta::RecoveryStore::DefaultFolder()));
    QFile out(files.back());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("whole"));
  m_prompts.QueueChoice(kLater);
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Choices().size(), 1u);
  EXPECT_TRUE(Choices().front().text.startsWith(QString::fromStdString(Workspace().Entry(kEntry))));
  const QString status = m_program.StatusText();
  EXPECT_TRUE(status.startsWith(U("読めない控えを飛ばしました。消さずに残してあります: "))) << status.toStdString();
  for (size_t i = 0; i < std::size(damaged); ++i) {
    EXPECT_FALSE(QFileInfo::exists(files[i])) << i;
    EXPECT_EQ(ReadBytes(files[i] + U(".damaged")), damaged[i]) << i;
    EXPECT_TRUE(status.contains(QDir::toNativeSeparators(files[i] + U(".damaged")))) << i;
  }

  // Once: the next start offers the whole copy and says nothing of the others.
  m_prompts.QueueChoice(kLater);
  ASSERT_TRUE(m_program.Restart());
  EXPECT_EQ(Choices().size(), 2u);
  EXPECT_FALSE(m_program.StatusText().contains(U("読めない控え")));
  for (size_t i = 0; i < std::size(damaged); ++i) EXPECT_EQ(ReadBytes(files[i] + U(".damaged")), damaged[i]) << i;
}

TEST_F(RecoveryTest, LaterKeepsTheCopyAndACopyARunningProgramKeepsIsNotOffered) {
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("later"));
  const std::vector<QString> files = zemta::RecoveryStore().List();
  LeaveCopy(Workspace().Entry("20021002.diary"), "second\r\r\n", U("kept elsewhere"));
  QString kept;
  for (const QString& file : zemta::RecoveryStore().List())
    if (file != files.front()) kept = file;
  // Held as the program that writes the copy holds it.
  const std::unique_ptr<QLockFile> keeper = zemta::RecoveryStore().Lock(kept);
  ASSERT_NE(keeper, nullptr);
  m_prompts.QueueChoice(kLater);
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Choices().size(), 1u);
  EXPECT_TRUE(Choices().front().text.contains(QString::fromStdString(Workspace().Entry(kEntry))));
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_FALSE(m_program.Doc().Modified());
}

// A lock file that names no program, as a crash of the system can leave one
// empty, holds its copy only while it may still be being made.
TEST_F(RecoveryTest, ACopyWhoseLockNamesNoProgramIsOfferedOnceTheLockIsOld) {
  const struct {
    const char* name;
    int ageSeconds;
    bool offered;
  } cases[] = {{"left empty by a crash", 24 * 60 * 60, true}, {"just made", 0, false}};
  bool started = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(zemta::RecoveryStore::DefaultFolder()).removeRecursively();
    LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("words"));
    QFile lock(zemta::RecoveryStore().List().front() + U(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
    lock.close();
    const size_t askedBefore = Choices().size();
    m_prompts.QueueChoice(kLater);
    ASSERT_TRUE(started ? m_program.Restart() : m_program.Start());
    started = true;
    EXPECT_EQ(Choices().size(), askedBefore + (c.offered ? 1 : 0));
  }
}

ZemtaProgram::Options ChildOptions() {
  const QString workspace = qEnvironmentVariable("ZEMTA_TEST_WORKSPACE");
  ZemtaProgram::Options options;
  options.workspaceFolder = workspace.toStdString();
  return options;
}

// The programs that get killed: test programs of their own, started by the tests below.
TEST(RecoveryChild, DISABLED_TypesAndWaitsToBeKilled) {
  ZemtaProgram program(ChildOptions());
  ASSERT_TRUE(program.Start());
  program.OpenDay("10月", "01日");
  testsupport::TypeAtEnd(program.Editor(), U("typed 日記"));
  ASSERT_TRUE(WaitForCopies(1));
  program.Workspace().Folder().Write("typed", "");
  QTest::qWait(60000);
}

// Its first copy meets a recovery folder that cannot be made; typing goes on
// after the folder can be made again.
TEST(RecoveryChild, DISABLED_TypesPastABlockedFolderAndWaitsToBeKilled) {
  ZemtaProgram program(ChildOptions());
  ASSERT_TRUE(program.Start());
  program.OpenDay("10月", "01日");
  QWidget other;
  BlockRecoveryFolder();
  testsupport::TypeAtEnd(program.Editor(), U("typed"));
  Activate(other);
  UnblockRecoveryFolder();
  Activate(program.Frame());
  testsupport::TypeAtEnd(program.Editor(), U(" 日記"));
  ASSERT_TRUE(WaitForCopies(1));
  program.Workspace().Folder().Write("typed", "");
  QTest::qWait(60000);
}

class RecoveryChildTest : public RecoveryTest {
 protected:
  // The child test of that name runs on this workspace and home until it typed.
  void StartChild(const char* name) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(U("ZEMTA_TEST_HOME"), QDir::homePath());
    environment.insert(U("ZEMTA_TEST_WORKSPACE"), QString::fromStdString(Workspace().Folder().Path()));
    m_child.setProcessEnvironment(environment);
    m_child.setProcessChannelMode(QProcess::MergedChannels);
    m_child.start(QCoreApplication::applicationFilePath(),
                  {U("--gtest_also_run_disabled_tests"), U("--gtest_filter=RecoveryChild.") + U(name)});
    ASSERT_TRUE(m_child.waitForStarted());
    const bool typed = QTest::qWaitFor(
        [&] { return Workspace().Folder().Exists("typed") || m_child.state() == QProcess::NotRunning; }, 30000);
    ASSERT_TRUE(typed && Workspace().Folder().Exists("typed")) << m_child.readAll().toStdString();
  }

  void KillChild() {
    m_child.kill();  // SIGKILL, or TerminateProcess on Windows: no chance to clean up
    ASSERT_TRUE(m_child.waitForFinished(10000));
    EXPECT_EQ(m_child.exitStatus(), QProcess::CrashExit);
  }

  QProcess m_child;
};

TEST_F(RecoveryChildTest, AProgramKilledAfterTypingOffersItsTextAtTheNextStart) {
  StartChild("DISABLED_TypesAndWaitsToBeKilled");
  KillChild();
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

TEST_F(RecoveryTest, TheQuestionStandsInTheMiddleOfTheMainWindow) {
  LeaveCopy(Workspace().Entry(kEntry), kEntryBytes, U("later"));
  ui::QtPrompts qtPrompts;
  const platform::PromptsInstallation installation(qtPrompts);
  QRect question;
  QRect window;
  testsupport::ModalAnswer answer([&](QWidget* box) {
    question = box->frameGeometry();
    window = box->parentWidget()->window()->frameGeometry();
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
      if (button->text() == U("あとで決める")) button->click();
  });
  // Where the focus goes after the box is left aside here.
  m_program.Start();
  ASSERT_TRUE(answer.Answered());
  EXPECT_TRUE(window.contains(question)) << "question " << question.x() << "," << question.y() << " "
                                          << question.width() << "x" << question.height() << " in window "
                                          << window.x() << "," << window.y() << " " << window.width() << "x"
                                          << window.height();
  EXPECT_LE((question.center() - window.center()).manhattanLength(), 1);
  EXPECT_EQ(Copies().size(), 1u);
}

// A second Zemta leaves alone the copy a running one keeps, also one begun
// while its lock could not be made: the copy is written only under its lock.
TEST_F(RecoveryChildTest, ACopyWhoseProgramStillRunsIsNeverOffered) {
  StartChild("DISABLED_TypesPastABlockedFolderAndWaitsToBeKilled");
  ASSERT_TRUE(m_program.Start());
  EXPECT_TRUE(Choices().empty());
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies().front().text, U("first\ntyped 日記"));

  // Its program ended, the copy is left behind: offered.
  KillChild();
  m_prompts.QueueChoice(kLater);
  ASSERT_TRUE(m_program.Restart());
  ASSERT_EQ(Choices().size(), 1u);
  EXPECT_TRUE(Choices().front().text.startsWith(QString::fromStdString(Workspace().Entry(kEntry))));
}

}  // namespace
