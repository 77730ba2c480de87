// Every version of an entry kept while the user works: saves and changes made
// outside go into the history, which the View menu's "履歴" shows with the
// differences marked by character, and from which a version goes back into the
// editor as one step that Ctrl+Z undoes. A history that cannot be written
// never stops a save.
#include "history/entry_history.h"
#include "app/history_dialog.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "res/command_ids.h"
#include "tests/support/history_store_blocker.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using testsupport::ScriptedPrompts;

constexpr char kEntry[] = "20021001.diary";
constexpr char kOther[] = "20021002.diary";
// 雨が降った。 in CP932.
constexpr char kFirst[] = "\x89\x4a\x82\xaa\x8d\x7e\x82\xc1\x82\xbd\x81\x42\r\r\n";

class EntryHistoryKept : public testing::Test {
 protected:
  EntryHistoryKept() { m_program.Workspace().WriteEntry(kEntry, kFirst); }

  void StartEditing() {
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("10月", "01日");
  }
  void Save() const {
    QApplication::processEvents();
    m_program.Press(Qt::Key_S, Qt::ControlModifier);
  }
  zemta::EntryHistory History() const {
    return zemta::EntryHistory(QString::fromStdString(m_program.Workspace().Entry(kEntry)),
                               platform::ToNativePath(m_program.Doc().GetManuscriptFolder()));
  }
  std::vector<zemta::EntryVersion> Versions() const {
    m_program.Doc().History().Wait();
    return History().Versions();
  }
  QByteArray Bytes(const zemta::EntryVersion& version) const { return History().Bytes(version); }
  zemta::HistoryDialog* OpenHistory() const {
    QApplication::processEvents();
    EXPECT_TRUE(m_program.Run(ID_VIEW_HISTORY));
    return m_program.Frame().findChild<zemta::HistoryDialog*>();
  }
  QString EditorText() const { return m_program.Editor().toPlainText(); }
  // The tree's own delete command on the open entry.
  // After the history's read of the entry just saved: wine, like Windows
  // before POSIX deletion, keeps a removed file's name while a handle is open.
  void DeleteOpenEntry() const {
    m_program.Doc().History().Wait();
    testsupport::FocusPane(&m_program.Tree());
    ASSERT_TRUE(m_program.Run(ID_ENTRY_DELETE));
  }
  static void ShowDeletedTab(zemta::HistoryDialog& dialog) {
    QTabBar* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("historyTabs"))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  }
  static QStringList ItemTexts(const zemta::HistoryDialog& dialog, const char* list) {
    QStringList texts;
    const auto* widget = dialog.findChild<QListWidget*>(QLatin1String(list));
    for (int row = 0; row < widget->count(); ++row) texts << widget->item(row)->text();
    return texts;
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

// The runs of a pane's text on a marked background.
QStringList MarkedRuns(const QPlainTextEdit& pane) {
  QStringList runs;
  for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush))
        runs << fragment.fragment().text();
  return runs;
}

TEST_F(EntryHistoryKept, SavesAndOutsideChangesAreVersionsThatGitReadsToo) {
  StartEditing();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("saved\n"));
  Save();
  ASSERT_EQ(m_program.Workspace().ReadEntry(kEntry), std::string(kFirst) + "saved\r\r\n");
  m_program.Doc().History().Wait();
  const std::string outside = std::string(kFirst) + "saved\r\r\noutside\r\r\n";
  m_program.Workspace().Folder().Write("replacement", outside);
  std::filesystem::rename(m_program.Workspace().Folder().File("replacement"), m_program.Workspace().Entry(kEntry));
  ASSERT_TRUE(QTest::qWaitFor([&] { return EditorText().endsWith(QStringLiteral("outside\n")); }, 10000));

  const std::vector<zemta::EntryVersion> versions = Versions();
  ASSERT_EQ(versions.size(), 3u);
  EXPECT_EQ(Bytes(versions[0]).toStdString(), outside);
  EXPECT_EQ(Bytes(versions[1]).toStdString(), std::string(kFirst) + "saved\r\r\n");
  EXPECT_EQ(Bytes(versions[2]).toStdString(), kFirst);
  // Nothing of the history in the manuscript folder, which the generator reads.
  const QString manuscript = platform::ToNativePath(m_program.Doc().GetManuscriptFolder());
  EXPECT_FALSE(QFileInfo::exists(manuscript + QStringLiteral("/.git")));

  if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) GTEST_SKIP() << "no git command";
  const zemta::EntryHistory history(QString::fromStdString(m_program.Workspace().Entry(kEntry)), manuscript);
  QProcess git;
  git.start(QStringLiteral("git"), {QStringLiteral("--git-dir=") + history.Store(), QStringLiteral("log"),
                                    QStringLiteral("--format=%s"), QStringLiteral("--"), history.RelativePath()});
  ASSERT_TRUE(git.waitForFinished());
  EXPECT_EQ(git.readAllStandardOutput().count('\n'), 3);
}

TEST_F(EntryHistoryKept, ShowsTheChangeAndRestoresAVersionAsOneUndoableStep) {
  StartEditing();
  const QString first = EditorText();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("abc"));
  Save();
  const QString saved = EditorText();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("x"));

  zemta::HistoryDialog* dialog = OpenHistory();
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->findChild<QListWidget*>(QStringLiteral("historyVersions"));
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(list->item(0)->text().endsWith(QStringLiteral("+4文字"))) << list->item(0)->text().toStdString();
  EXPECT_TRUE(list->item(1)->text().endsWith(QStringLiteral("+7文字"))) << list->item(1)->text().toStdString();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  const auto* current = dialog->findChild<QPlainTextEdit*>(QStringLiteral("historyCurrentText"));
  EXPECT_EQ(current->toPlainText(), saved + QStringLiteral("x"));
  EXPECT_EQ(MarkedRuns(*current), QStringList{QStringLiteral("abcx")});
  EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("historyVersionText"))->toPlainText(), first);

  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("historyRestore")), Qt::LeftButton);
  EXPECT_EQ(EditorText(), first);
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_EQ(m_program.Workspace().ReadEntry(kEntry), std::string(kFirst) + "abc");
  testsupport::FocusPane(&m_program.Editor());
  QTest::keyClick(&m_program.Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(EditorText(), saved + QStringLiteral("x"));
}

// Deleted through the tree's own command, the entry is listed with its day and
// first line, and its last version comes back as its file, byte for byte.
TEST_F(EntryHistoryKept, AnEntryMovedToTheTrashIsRestoredAsItsLastVersion) {
  m_program.Workspace().WriteEntry(kOther, "kept\r\r\n");
  StartEditing();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("gone\n"));
  Save();
  DeleteOpenEntry();
  ASSERT_FALSE(std::filesystem::exists(m_program.Workspace().Entry(kEntry)));
  EXPECT_TRUE(m_program.OpenMenuOf(ID_VIEW_HISTORY)->isEnabled());

  zemta::HistoryDialog* dialog = OpenHistory();
  ASSERT_NE(dialog, nullptr);
  // No entry is open: the deleted ones are in sight.
  const auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("historyTabs"));
  EXPECT_FALSE(tabs->isTabEnabled(0));
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("削除した日記"));
  EXPECT_EQ(ItemTexts(*dialog, "historyDeletedEntries"), QStringList{QStringLiteral("2002年10月01日 (火)  雨が降った。")});
  EXPECT_EQ(ItemTexts(*dialog, "historyDeletedVersions").size(), 2);
  EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("historyVersionText"))->toPlainText(),
            QStringLiteral("雨が降った。\ngone\n"));

  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("historyRestoreDeleted")), Qt::LeftButton);
  EXPECT_EQ(m_program.Workspace().ReadEntry(kEntry), std::string(kFirst) + "gone\r\r\n");
  EXPECT_EQ(m_program.TreeOutline(), QStringLiteral("原稿 +\n  10月 +\n    01日\n    02日\n"));
  EXPECT_EQ(platform::ToNativePath(m_program.Doc().Path()), QString::fromStdString(m_program.Workspace().Entry(kEntry)));
  EXPECT_EQ(EditorText(), QStringLiteral("雨が降った。\ngone\n"));
  EXPECT_TRUE(m_program.StatusText().contains(QStringLiteral("削除した日記を復元しました: 20021001.diary")))
      << m_program.StatusText().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !m_program.Frame().findChild<zemta::HistoryDialog*>(); }, 5000));
  EXPECT_TRUE(m_prompts.Questions().empty());
}

// What the file holds as it goes is its last version, also when written
// outside a moment before, whether or not the editor saw it yet.
TEST_F(EntryHistoryKept, TheDeleteKeepsWhatTheFileHoldsThen) {
  StartEditing();
  const std::string outside = std::string(kFirst) + "outside\r\r\n";
  m_program.Workspace().WriteEntry(kEntry, outside);
  DeleteOpenEntry();
  const std::vector<zemta::EntryVersion> versions = Versions();
  ASSERT_FALSE(versions.empty());
  EXPECT_EQ(Bytes(versions[0]).toStdString(), outside);
}

// The restored entry opens as a click in the tree opens one: after the save
// question, whose Cancel keeps the open entry's text and leaves the restored one closed.
TEST_F(EntryHistoryKept, RestoringAsksTheSaveQuestionOfTheOpenEntryFirst) {
  m_program.Workspace().WriteEntry(kOther, "kept\r\r\n");
  StartEditing();
  DeleteOpenEntry();
  m_program.OpenDay("10月", "02日");
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("unsaved"));
  zemta::HistoryDialog* dialog = OpenHistory();
  ASSERT_NE(dialog, nullptr);
  ShowDeletedTab(*dialog);
  ASSERT_EQ(ItemTexts(*dialog, "historyDeletedEntries").size(), 1);

  m_prompts.QueueSaveAnswer(platform::SaveAnswer::Cancel);
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("historyRestoreDeleted")), Qt::LeftButton);
  ASSERT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 1u);
  EXPECT_EQ(m_program.Workspace().ReadEntry(kEntry), kFirst);
  EXPECT_NE(m_program.TreeOutline().indexOf(QStringLiteral("01日")), -1) << m_program.TreeOutline().toStdString();
  EXPECT_EQ(EditorText(), QStringLiteral("kept\nunsaved"));
  EXPECT_TRUE(m_program.Doc().Modified());
}

// A file of the name made since the list was shown stays as it is.
TEST_F(EntryHistoryKept, RestoringOverAFileThatReappearedIsRefused) {
  StartEditing();
  DeleteOpenEntry();
  zemta::HistoryDialog* dialog = OpenHistory();
  ASSERT_NE(dialog, nullptr);
  m_program.Workspace().WriteEntry(kEntry, "written again\r\r\n");

  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("historyRestoreDeleted")), Qt::LeftButton);
  const std::vector<ScriptedPrompts::Question> errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("すでにあるため、復元しませんでした"))) << errors[0].text.toStdString();
  EXPECT_TRUE(errors[0].text.contains(QString::fromUtf8(kEntry))) << errors[0].text.toStdString();
  EXPECT_EQ(m_program.Workspace().ReadEntry(kEntry), "written again\r\r\n");
  EXPECT_EQ(Bytes(Versions().at(0)).toStdString(), kFirst);
  EXPECT_TRUE(m_program.Doc().Path().empty());
  EXPECT_EQ(m_program.Frame().findChild<zemta::HistoryDialog*>(), dialog);
}

// Only entries whose file is gone are listed; an entry kept in the history and
// still there is not, nor is anything while none was deleted.
TEST_F(EntryHistoryKept, EntriesThatAreThereAreNotListedAsDeleted) {
  m_program.Workspace().WriteEntry(kOther, "kept\r\r\n");
  StartEditing();
  m_program.OpenDay("10月", "02日");
  zemta::HistoryDialog* dialog = OpenHistory();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ItemTexts(*dialog, "historyVersions").size(), 1);
  ShowDeletedTab(*dialog);
  EXPECT_EQ(ItemTexts(*dialog, "historyDeletedEntries"), QStringList{QStringLiteral("削除した日記はありません。")});
  EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("historyRestoreDeleted"))->isEnabled());
}

// A pipe named as an entry is no version: reading it would wait for ever, and
// the delete reads what it keeps.
TEST_F(EntryHistoryKept, APipeNamedAsAnEntryIsDeletedWithoutWaiting) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  ASSERT_EQ(::mkfifo(m_program.Workspace().Entry("20021002.diary").c_str(), 0600), 0);
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(m_program.Doc().GetEntryCount(), 2);
  // What matters is that the delete comes back; a pipe need not go to the trash.
  try {
    m_program.Doc().DeleteEntry(*m_program.Doc().GetEntry(1));
  } catch (const platform::FileError&) {
  }
  m_program.Doc().History().Wait();
  EXPECT_TRUE(zemta::EntryHistory(QString::fromStdString(m_program.Workspace().Entry("20021002.diary")),
                                  platform::ToNativePath(m_program.Doc().GetManuscriptFolder()))
                  .Versions()
                  .empty());
#endif
}

TEST_F(EntryHistoryKept, TheEditorsContextMenuEndsWithIt) {
  StartEditing();
  QString chosen;
  testsupport::ModalAnswer answer([&chosen](QWidget* popup) {
    QAction* last = qobject_cast<QMenu*>(popup)->actions().constLast();
    chosen = last->text();
    last->trigger();
    popup->close();
  });
  QWidget* viewport = m_program.Editor().viewport();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(viewport, &event);
  ASSERT_TRUE(answer.Answered());
  EXPECT_EQ(chosen, QStringLiteral("履歴(&H)..."));
  const auto* dialog = m_program.Frame().findChild<zemta::HistoryDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QListWidget*>(QStringLiteral("historyVersions"))->count(), 1);
}

TEST_F(EntryHistoryKept, AStoreThatCannotBeWrittenLeavesSavesWorkingAndIsToldOnce) {
  ASSERT_TRUE(testsupport::BlockHistoryStores());
  m_program.Workspace().WriteEntry("20021002.diary", "other\r\r\n");
  StartEditing();
  const QString told = QStringLiteral("日記の履歴を残せません");
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_program.StatusText().contains(told); }, 10000))
      << m_program.StatusText().toStdString();

  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("one\n"));
  Save();
  EXPECT_EQ(m_program.Workspace().ReadEntry(kEntry), std::string(kFirst) + "one\r\r\n");
  m_program.OpenDay("10月", "02日");
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("two\n"));
  Save();
  EXPECT_EQ(m_program.Workspace().ReadEntry("20021002.diary"), "other\r\r\ntwo\r\r\n");
  m_program.Doc().History().Wait();
  QApplication::processEvents();
  EXPECT_FALSE(m_program.StatusText().contains(told)) << m_program.StatusText().toStdString();
  EXPECT_TRUE(Versions().empty());
}

}  // namespace
