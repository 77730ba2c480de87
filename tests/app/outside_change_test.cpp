// Entry files changed, removed and added by other programs while Zemta runs:
// nothing the user typed is lost and nothing another program wrote is
// overwritten unasked; the tree follows the folder.
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/folder_watch.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QApplication>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

namespace {

using testsupport::ScriptedPrompts;

// The entry that most tests open. Its name appears in the tree as month "10月" and day "01日", the
// labels StartEditing opens it by.
constexpr char kEntry[] = "20021001.diary";
// Each line ends in \r\r\n in the file and in a single \n in the editor, so the tests state the
// expected bytes and the expected editor text separately.
constexpr char kLoaded[] = "first\r\r\nsecond\r\r\n";

// Longer than any burst the watch waits out.
constexpr int kSettleMilliseconds = 800;

// An append keeps the same file and grows it; a rename puts a different file under the old name. A
// watch tied to the file itself would survive only the first, so the tests cover both.
enum class Way { AnotherProgramAppends, ReplacedByRename };

// The suffix of the parameterised test names. GoogleTest wants these unique and free of spaces or
// punctuation.
std::string WayName(Way way) {
  return way == Way::AnotherProgramAppends ? "AnotherProgramAppends" : "ReplacedByRename";
}

class OutsideChange : public testing::Test {
 protected:
  // The entries exist before Start runs, so the first tree already holds them. The second one
  // keeps October in the tree when a test removes the first.
  OutsideChange() {
    Workspace().WriteEntry(kEntry, kLoaded);
    Workspace().WriteEntry("20021002.diary", "other\r\r\n");
  }

  // The start with 1 October open.
  void StartEditing() {
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("10月", "01日");
    ASSERT_EQ(Editor(), QStringLiteral("first\nsecond\n"));
    LetTheHistoryReadTheEntry();
  }

  // Another program adds a line at the end of the entry, in place, or an
  // editor that saves atomically puts a new file in its place.
  void ChangeOutside(Way way, const std::string& line) const {
    const std::string path = Workspace().Entry(kEntry);
    if (way == Way::AnotherProgramAppends) {
      const QStringList arguments = {QStringLiteral("-c"), QStringLiteral("append '$2' \"$1\\r\\r\\n\""),
                                     QString::fromStdString(line), QString::fromStdString(path)};
      ASSERT_EQ(QProcess::execute(QString::fromStdString(testsupport::StandInProgram()), arguments), 0);
      return;
    }
    LetTheHistoryReadTheEntry();
    const std::string bytes = Workspace().ReadEntry(kEntry) + line + "\r\r\n";
    // A rename over the file, as the system's own call for it does it (MoveFileEx on Windows).
    QSaveFile replacement(QString::fromStdString(path));
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    replacement.write(bytes.data(), qint64(bytes.size()));
    ASSERT_TRUE(replacement.commit()) << replacement.errorString().toStdString();
  }

  // Windows replaces no file that is open, even one opened sharing its
  // deletion, and keeps a removed one's name until its last handle closes: the
  // history's read of the entry just opened or reloaded, off the main thread,
  // is let finish before the entry is replaced or removed.
  void LetTheHistoryReadTheEntry() const { m_program.Doc().History().Wait(); }

  // Returns as soon as the text matches, or false after ten seconds. qWaitFor runs the event loop
  // meanwhile, which lets the program notice the change.
  bool WaitForEditor(const QString& text) const {
    return QTest::qWaitFor([&] { return Editor() == text; }, 10000);
  }
  bool WaitForChoice() const {
    return QTest::qWaitFor([&] { return !m_prompts.QuestionsOf(ScriptedPrompts::Kind::Choice).empty(); }, 10000);
  }
  // Counts from the start of the test, so a second question shows as 2.
  size_t Choices() const { return m_prompts.QuestionsOf(ScriptedPrompts::Kind::Choice).size(); }
  // Ctrl+S once the key is enabled, as it is by the time the user presses it.
  void Save() const {
    QApplication::processEvents();
    m_program.Press(Qt::Key_S, Qt::ControlModifier);
  }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  QString Editor() const { return m_program.Editor().toPlainText(); }
  static QString Reloaded() { return QStringLiteral("外部で変更されたため読み込み直しました: 20021001.diary"); }

  // Declared before the program, so it is there before the program is built and outlives it.
  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

class UnmodifiedEntry : public OutsideChange, public testing::WithParamInterface<Way> {};

// With nothing typed, the outside text is taken without a question. A second change then shows
// that the reload left the watch working.
TEST_P(UnmodifiedEntry, IsReloadedKeepingTheCursorLineAndWatchedOn) {
  StartEditing();
  testsupport::FocusPane(&m_program.Editor());
  // Puts the cursor in the second line after its first character, which is block 1, position 1. A
  // reload that sent it to the start or the end would fail the checks below.
  QTest::keyClick(&m_program.Editor(), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(&m_program.Editor(), Qt::Key_Down);
  QTest::keyClick(&m_program.Editor(), Qt::Key_Right);

  ChangeOutside(GetParam(), "third");
  ASSERT_TRUE(m_program.WaitForStatus(Reloaded())) << m_program.StatusText().toStdString();
  EXPECT_EQ(Editor(), QStringLiteral("first\nsecond\nthird\n"));
  EXPECT_EQ(m_program.Editor().textCursor().blockNumber(), 1);
  EXPECT_EQ(m_program.Editor().textCursor().positionInBlock(), 1);
  EXPECT_FALSE(m_program.Doc().Modified());

  // The new file of a replace is watched as the old one was.
  ChangeOutside(Way::AnotherProgramAppends, "fourth");
  EXPECT_TRUE(WaitForEditor(QStringLiteral("first\nsecond\nthird\nfourth\n"))) << Editor().toStdString();
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_TRUE(m_prompts.Questions().empty());
  // Exactly the two outside additions: the program itself wrote nothing.
  EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\nsecond\r\r\nthird\r\r\nfourth\r\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, UnmodifiedEntry, testing::Values(Way::AnotherProgramAppends, Way::ReplacedByRename),
                         [](const auto& info) { return WayName(info.param); });

// The order matters: the value is queued as the number of the answer in the question box and also
// indexes the names in AnswerCaseName. Cancel, for instance, is choice 2.
enum class Answer { Reload, Overwrite, Cancel };
enum class NoticedBy { Watch, Save };

// Gives names such as "ReloadNoticedByTheWatch" and "OverwriteAtSave".
std::string AnswerCaseName(const std::tuple<Answer, NoticedBy>& param) {
  static const char* const answers[] = {"Reload", "Overwrite", "Cancel"};
  return std::string(answers[static_cast<int>(std::get<0>(param))]) +
         (std::get<1>(param) == NoticedBy::Watch ? "NoticedByTheWatch" : "AtSave");
}

class ModifiedEntry : public OutsideChange, public testing::WithParamInterface<std::tuple<Answer, NoticedBy>> {};

// Typed text and an outside change collide. Whether the watch or a save finds it first, the user
// is asked once and both the file and the editor follow the answer.
TEST_P(ModifiedEntry, AsksAndDoesWhatTheAnswerSays) {
  const auto [answer, noticedBy] = GetParam();
  StartEditing();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("typed"));
  // Queued before the change, because the question is answered while the event loop runs and the
  // test cannot step in then.
  m_prompts.QueueChoice(static_cast<int>(answer));

  ChangeOutside(Way::ReplacedByRename, "outside");
  const std::string outside = std::string(kLoaded) + "outside\r\r\n";
  if (noticedBy == NoticedBy::Save) {
    Save();
    EXPECT_EQ(Choices(), 1u);
  } else {
    ASSERT_TRUE(WaitForChoice());
  }
  // Time for the other route to ask as well: the watch after a save, or the watch a second time.
  // The count below must still be one.
  QTest::qWait(kSettleMilliseconds);
  const auto choices = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Choice);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_TRUE(choices[0].text.contains(QStringLiteral("20021001.diary"))) << choices[0].text.toStdString();

  switch (answer) {
    case Answer::Reload:
      EXPECT_EQ(Workspace().ReadEntry(kEntry), outside);
      EXPECT_EQ(Editor(), QStringLiteral("first\nsecond\noutside\n"));
      EXPECT_FALSE(m_program.Doc().Modified());
      EXPECT_EQ(m_program.StatusText(), Reloaded());
      break;
    case Answer::Overwrite:
      // The outside line is gone, and "typed" has no line ending because none was typed.
      EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\nsecond\r\r\ntyped");
      EXPECT_EQ(Editor(), QStringLiteral("first\nsecond\ntyped"));
      EXPECT_FALSE(m_program.Doc().Modified());
      break;
    case Answer::Cancel:
      EXPECT_EQ(Workspace().ReadEntry(kEntry), outside);
      EXPECT_EQ(Editor(), QStringLiteral("first\nsecond\ntyped"));
      EXPECT_TRUE(m_program.Doc().Modified());
      // The change is still there: the next save asks again (Esc this time).
      Save();
      // The first question plus the one this save raised.
      EXPECT_EQ(Choices(), 2u);
      EXPECT_EQ(Workspace().ReadEntry(kEntry), outside);
      EXPECT_TRUE(m_program.Doc().Modified());
      break;
  }
  EXPECT_TRUE(m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ModifiedEntry,
                         testing::Combine(testing::Values(Answer::Reload, Answer::Overwrite, Answer::Cancel),
                                          testing::Values(NoticedBy::Watch, NoticedBy::Save)),
                         [](const auto& info) { return AnswerCaseName(info.param); });

// The program's own writes reach the watched folder too and must not pass for outside changes. Two
// rounds show that this holds after a save as well as after a load.
TEST_F(OutsideChange, ZemtasOwnSavesAskNothingAndLeaveTheFileWatched) {
  StartEditing();
  for (const char* typed : {"a", "b"}) {
    testsupport::TypeAtEnd(m_program.Editor(), QString::fromLatin1(typed));
    Save();
    // Long enough for the watch to report the save, if it were going to.
    QTest::qWait(kSettleMilliseconds);
    EXPECT_FALSE(m_program.Doc().Modified());
  }
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_NE(m_program.StatusText(), Reloaded());
  EXPECT_EQ(Workspace().ReadEntry(kEntry), "first\r\r\nsecond\r\r\nab");

  // Adds just a line ending, so the unfinished "ab" becomes a whole line. The reload proves that
  // the saves did not end the watch.
  ChangeOutside(Way::AnotherProgramAppends, "");
  EXPECT_TRUE(WaitForEditor(QStringLiteral("first\nsecond\nab\n"))) << Editor().toStdString();
  EXPECT_EQ(m_program.StatusText(), Reloaded());
}

// Renamed leaves the bytes in the folder under another date, so the tree gains a day; Deleted
// leaves nothing.
enum class Removal { Deleted, Renamed };

class RemovedEntry : public OutsideChange, public testing::WithParamInterface<Removal> {};

TEST_P(RemovedEntry, KeepsItsTextAndASaveWritesItAgain) {
  StartEditing();
  const std::string path = Workspace().Entry(kEntry);
  if (GetParam() == Removal::Deleted)
    std::filesystem::remove(path);
  else
    std::filesystem::rename(path, Workspace().Entry("20021009.diary"));

  ASSERT_TRUE(m_program.WaitForStatus(
      QStringLiteral("外部で削除されたか名前が変わりました。保存すると同じ名前で書き直します: 20021001.diary")))
      << m_program.StatusText().toStdString();
  EXPECT_EQ(Editor(), QStringLiteral("first\nsecond\n"));
  // Nothing was typed, but the editor now holds text that its file no longer does, so it counts as
  // unsaved.
  EXPECT_TRUE(m_program.Doc().Modified());
  // " +" marks an expanded item. 1 October is gone either way, and the renamed file shows up as
  // the 9th.
  const QString outline = QStringLiteral("原稿 +\n  10月 +\n    02日\n") +
                          (GetParam() == Removal::Renamed ? QStringLiteral("    09日\n") : QString());
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_program.TreeOutline() == outline; }, 10000))
      << m_program.TreeOutline().toStdString();

  Save();
  EXPECT_EQ(Workspace().ReadEntry(kEntry), kLoaded);
  EXPECT_FALSE(m_program.Doc().Modified());
  // After a rename the document stays with its old name and does not follow the file to the new
  // one.
  EXPECT_EQ(m_program.Doc().Path(), path);
  EXPECT_TRUE(m_prompts.Questions().empty());
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovedEntry, testing::Values(Removal::Deleted, Removal::Renamed),
                         [](const auto& info) { return info.param == Removal::Deleted ? "Deleted" : "Renamed"; });

// With its folder gone too there is nowhere to write it again: Save asks for a name.
TEST_F(OutsideChange, AnEntryWhoseFolderWasRemovedIsSavedUnderANameTheUserGives) {
  StartEditing();
  std::filesystem::remove_all(Workspace().Folder().File("log"));
  ASSERT_TRUE(m_program.WaitForStatus(
      QStringLiteral("外部で削除されました。フォルダもないため、保存すると保存先を尋ねます: 20021001.diary")))
      << m_program.StatusText().toStdString();
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_EQ(Editor(), QStringLiteral("first\nsecond\n"));
  // The tree names no entry that is gone.
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_program.TreeOutline().isEmpty(); }, 10000))
      << m_program.TreeOutline().toStdString();
  const std::string chosen = Workspace().Folder().File("kept.diary");
  m_prompts.QueueFileName(QString::fromStdString(chosen));
  Save();
  ASSERT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::FileName).size(), 1u);
  EXPECT_EQ(Workspace().Folder().Read("kept.diary"), kLoaded);
  EXPECT_EQ(m_program.Doc().Path(), chosen);
  EXPECT_FALSE(m_program.Doc().Modified());
}

// Deleting the open entry in the tree is the user's own doing, not news to tell.
TEST_F(OutsideChange, AnEntryDeletedInTheTreeIsNoOutsideRemoval) {
  StartEditing();
  testsupport::FocusPane(&m_program.Tree());
  ASSERT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  ASSERT_FALSE(Workspace().EntryExists(kEntry));
  QTest::qWait(kSettleMilliseconds);
  EXPECT_FALSE(m_program.Doc().Modified());
  // "外部" occurs in both the reload and the removal message, so this rules out either.
  EXPECT_FALSE(m_program.StatusText().contains(QStringLiteral("外部"))) << m_program.StatusText().toStdString();
  EXPECT_TRUE(m_prompts.Questions().empty());
}

class OutsideEntries : public OutsideChange {
 protected:
  // Adds to the two October entries of the base fixture; an empty list starts with just those.
  void StartWith(const std::vector<std::string>& names) {
    for (const std::string& name : names) Workspace().WriteEntry(name, name + "\r\r\n");
    ASSERT_TRUE(m_program.Start());
  }
  // Entries written and removed a moment apart, as a sync tool does.
  void Burst(const std::vector<std::string>& added, const std::vector<std::string>& removed) const {
    for (const std::string& name : added) {
      Workspace().WriteEntry(name, name + "\r\r\n");
      // Runs the event loop, so the program can see each change separately while the gap stays far
      // below the settling time.
      QTest::qWait(30);
    }
    for (const std::string& name : removed) {
      std::filesystem::remove(Workspace().Entry(name));
      QTest::qWait(30);
    }
  }
  // Waits for one rebuild and for the time another would take.
  void ExpectOneRebuild(QSignalSpy& rebuilds) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return rebuilds.count() > 0; }, 10000));
    QTest::qWait(kSettleMilliseconds);
    EXPECT_EQ(rebuilds.count(), 1);
  }
  QTreeWidgetItem* Item(const char* parent, const char* label) const {
    return testsupport::FindTreeItem(m_program.Tree(), QString::fromUtf8(parent), QString::fromUtf8(label));
  }
  // Null unless exactly one item is selected.
  QTreeWidgetItem* Selected() const {
    const auto selected = m_program.Tree().selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
  }
};

TEST_F(OutsideEntries, ABurstRebuildsTheTreeOnceKeepingTheSelectionAndTheMonthsExpansion) {
  StartWith({"20020929.diary", "20020930.diary"});
  m_program.OpenDay("10月", "02日");
  Item("原稿", "09月")->setExpanded(true);
  // Each rebuild resets the model once. The spy starts after the setup, so the first filling of
  // the tree is not counted.
  QSignalSpy rebuilds(m_program.Tree().model(), &QAbstractItemModel::modelReset);

  Burst({"20021003.diary", "20021104.diary", "20021105.diary"}, {"20020929.diary"});
  ExpectOneRebuild(rebuilds);
  // The new month appears expanded, and September keeps the state set above although one of its
  // days went.
  EXPECT_EQ(m_program.TreeOutline(), QStringLiteral("原稿 +\n  09月 +\n    30日\n  10月 +\n    01日\n    02日\n    03日\n"
                                                    "  11月 +\n    04日\n    05日\n"));
  EXPECT_EQ(Selected(), Item("10月", "02日"));

  // A month the user closed stays closed, the last one too.
  Item("原稿", "11月")->setExpanded(false);
  rebuilds.clear();
  Burst({"20021106.diary"}, {});
  ExpectOneRebuild(rebuilds);
  // "11月" without " +" is closed; the outline lists its days all the same, the new 6th among them.
  EXPECT_EQ(m_program.TreeOutline(), QStringLiteral("原稿 +\n  09月 +\n    30日\n  10月 +\n    01日\n    02日\n    03日\n"
                                                    "  11月\n    04日\n    05日\n    06日\n"));
  EXPECT_EQ(Selected(), Item("10月", "02日"));
  EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20021002.diary"));
  EXPECT_EQ(Editor(), QStringLiteral("other\n"));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(OutsideEntries, ChangesThatTouchNoEntryNameCostNoRebuild) {
  StartWith({});
  m_program.OpenDay("10月", "01日");
  const QString outline = m_program.TreeOutline();
  QSignalSpy rebuilds(m_program.Tree().model(), &QAbstractItemModel::modelReset);

  Workspace().WriteEntry("notes.txt", "x");
  Workspace().WriteEntry("20021003.diary.bak", "x");
  // The content changes but the set of names does not, and this entry is not the open one.
  Workspace().WriteEntry("20021002.diary", "other, rewritten\r\r\n");
  std::filesystem::create_directory(Workspace().Entry("pictures"));
  std::filesystem::rename(Workspace().Entry("notes.txt"), Workspace().Entry("notes2.txt"));
  // There is no event to wait for when nothing should happen, so the full settling time has to
  // pass.
  QTest::qWait(kSettleMilliseconds);
  EXPECT_EQ(rebuilds.count(), 0);
  EXPECT_EQ(m_program.TreeOutline(), outline);

  // An entry's name is matched without regard to case.
  Workspace().WriteEntry("20021005.DiArY", "");
  // Also shows that the spy and the watch were working while the count stayed at zero.
  ExpectOneRebuild(rebuilds);
  EXPECT_EQ(m_program.TreeOutline(), QStringLiteral("原稿 +\n  10月 +\n    01日\n    02日\n    05日\n"));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(OutsideEntries, TheTreeFollowsAManuscriptFolderReplacedUnderItsName) {
  StartWith({"20021003.diary"});
  const std::filesystem::path folder = std::filesystem::path(Workspace().Entry("x")).parent_path();
  std::filesystem::rename(folder, folder.string() + ".old");
  std::filesystem::create_directory(folder);
  Workspace().WriteEntry("20021107.diary", "new\r\r\n");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return m_program.TreeOutline() == QStringLiteral("原稿 +\n  11月 +\n    07日\n"); }, 10000))
      << m_program.TreeOutline().toStdString();
  // The new folder is the one watched from now on.
  Workspace().WriteEntry("20021108.diary", "newer\r\r\n");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return m_program.TreeOutline() == QStringLiteral("原稿 +\n  11月 +\n    07日\n    08日\n"); }, 10000))
      << m_program.TreeOutline().toStdString();
}

// The folder watch starts once the window is painted, after the start-up's
// search: what changed in between is seen all the same, and later changes too.
TEST_F(OutsideEntries, ChangesBeforeTheFirstPaintAreSeen) {
  ASSERT_TRUE(m_program.StartChangingBeforeFirstPaint([this] {
    EXPECT_FALSE(m_program.Doc().WatchStarted());
    Workspace().WriteEntry("20021003.diary", "new\r\r\n");
    std::filesystem::remove(Workspace().Entry("20021002.diary"));
  }));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return m_program.TreeOutline() == QStringLiteral("原稿 +\n  10月 +\n    01日\n    03日\n"); }, 10000))
      << m_program.TreeOutline().toStdString();
  Workspace().WriteEntry("20021104.diary", "newer\r\r\n");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return m_program.TreeOutline() == QStringLiteral("原稿 +\n  10月 +\n    01日\n    03日\n  11月 +\n    04日\n"); },
      10000))
      << m_program.TreeOutline().toStdString();
}

TEST_F(OutsideEntries, AStreamOfChangesDoesNotHoldTheNewsBack) {
  StartWith({"20021003.diary"});
  // A temporary file made and removed every 50 ms, as a busy program does, for
  // longer than the wait below.
  QTimer stream;
  bool made = false;
  QObject::connect(&stream, &QTimer::timeout, [&] {
    made ? (void)std::filesystem::remove(Workspace().Entry("busy.tmp")) : Workspace().WriteEntry("busy.tmp", "x");
    made = !made;
  });
  stream.start(50);
  Workspace().WriteEntry("20021004.diary", "new\r\r\n");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return m_program.TreeOutline() == QStringLiteral("原稿 +\n  10月 +\n    01日\n    02日\n    03日\n    04日\n"); }, 5000))
      << m_program.TreeOutline().toStdString();
  stream.stop();
}

}  // namespace

namespace {

// The system's watches used up by another program: Zemta says so once and looks
// for changes itself when its window comes to the front and before a save.
class UnwatchedChange : public OutsideChange {
 protected:
  UnwatchedChange() { platform::FolderWatch::RefuseAllForTesting(true); }
  ~UnwatchedChange() override { platform::FolderWatch::RefuseAllForTesting(false); }

  // The user goes to another program's window and back.
  void ComeBackToTheWindow() const {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    m_program.Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_program.Frame()));
  }
  static QString Told() {
    return QStringLiteral(
        "ファイル監視の上限に達したため、外部での変更はウィンドウに戻ったときと保存前に確かめます。");
  }
};

TEST_F(UnwatchedChange, IsSaidOnceAndSeenWhenTheWindowComesBack) {
  StartEditing();
  EXPECT_TRUE(m_program.WaitForStatus(Told())) << m_program.StatusText().toStdString();

  ChangeOutside(Way::AnotherProgramAppends, "third");
  Workspace().WriteEntry("20021003.diary", "new\r\r\n");
  QTest::qWait(kSettleMilliseconds);
  ASSERT_EQ(Editor(), QStringLiteral("first\nsecond\n")) << "the watch saw it after all";

  ComeBackToTheWindow();
  EXPECT_TRUE(WaitForEditor(QStringLiteral("first\nsecond\nthird\n"))) << Editor().toStdString();
  EXPECT_EQ(m_program.StatusText(), Reloaded());
  EXPECT_EQ(m_program.TreeOutline(), QStringLiteral("原稿 +\n  10月 +\n    01日\n    02日\n    03日\n"));

  // Said once: a later scan says nothing again.
  ComeBackToTheWindow();
  EXPECT_NE(m_program.StatusText(), Told());
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(UnwatchedChange, IsSeenBeforeASave) {
  StartEditing();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("typed"));
  ChangeOutside(Way::AnotherProgramAppends, "outside");
  Workspace().WriteEntry("20021003.diary", "new\r\r\n");
  m_prompts.QueueChoice(static_cast<int>(Answer::Cancel));
  Save();
  EXPECT_EQ(Choices(), 1u);
  EXPECT_EQ(Workspace().ReadEntry(kEntry), std::string(kLoaded) + "outside\r\r\n");
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_EQ(m_program.TreeOutline(), QStringLiteral("原稿 +\n  10月 +\n    01日\n    02日\n    03日\n"));
}

}  // namespace
