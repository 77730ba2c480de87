#include "platform/ui/document.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_router.h"
#include "platform/ui/plain_text_view.h"
#include "res/messages.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/temp_folder.h"
#include "wording/wording.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using platform::ui::CommandRouter;

// A document whose content is the editor's text, written as it stands.
class TextDocument : public platform::ui::Document {
 public:
  platform::ui::PlainTextView* Editor() const {
    return static_cast<platform::ui::PlainTextView*>(Views().front()->Widget());
  }

  std::vector<CString> writes;
  bool failWrite = false;
  bool throwOnWrite = false;

  bool OnNewDocument() override {
    Editor()->SetTextQuietly(QString());
    return Document::OnNewDocument();
  }
  bool OnOpenDocument(const CString& path) override {
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes).ok()) return false;
    Editor()->SetTextQuietly(QString::fromStdString(bytes));
    return true;
  }
  bool OnSaveDocument(const CString& path) override {
    if (throwOnWrite) throw platform::FileError(path, platform::FileErrorKind::DiskFull);
    if (failWrite) return false;
    if (!platform::WriteFileAtomic(path, Editor()->toPlainText().toStdString()).ok()) return false;
    writes.push_back(path);
    SetModified(false);
    return true;
  }
};

class PreparedView : public platform::ui::PlainTextView {
 public:
  void Prepare() override { ++prepared; }
  void OnUpdate(View*, int hint) override { hints.push_back(hint); }
  int prepared = 0;
  std::vector<int> hints;
};

class DocumentTest : public testing::Test {
 protected:
  DocumentTest() {
    m_document.AttachView(&m_editor);
    m_router.SetActiveView(&m_editor);
  }

  void Type(const QString& text) {
    m_editor.show();
    m_editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_editor));
    QTest::keyClicks(&m_editor, text);
  }

  testsupport::TempFolder m_folder;
  ScriptedPrompts m_prompts;
  TextDocument m_document;
  PreparedView m_editor;
  CommandRouter m_router;
};

TEST_F(DocumentTest, OnlyTheUsersEditsMarkTheDocumentModified) {
  m_editor.SetTextQuietly(QStringLiteral("from the program"));
  EXPECT_FALSE(m_document.Modified());
  Type(QStringLiteral("x"));
  EXPECT_TRUE(m_document.Modified());
  m_document.SetModified(false);
  QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);  // an undo is a change too
  EXPECT_TRUE(m_document.Modified());
}

TEST_F(DocumentTest, TheSaveCommandGoesToTheDocumentAndWritesItsPath) {
  m_folder.Write("a.txt", "old");
  ASSERT_TRUE(m_document.OpenAnswered(m_folder.File("a.txt")));
  Type(QStringLiteral("new "));
  EXPECT_TRUE(m_router.Run(platform::ui::kCommandFileSave));
  EXPECT_EQ(m_folder.Read("a.txt"), "new old");
  EXPECT_FALSE(m_document.Modified());
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(DocumentTest, SaveAsksForANameWhenThePathIsEmptyMissingOrReadOnly) {
  m_folder.Write("readonly.txt", "keep");
  QFile::setPermissions(QString::fromStdString(m_folder.File("readonly.txt")), QFileDevice::ReadOwner);
  const std::vector<CString> paths = {"", m_folder.File("missing.txt"), m_folder.File("readonly.txt")};
  for (const CString& path : paths) {
    if (path.empty()) m_document.ClearPath(); else m_document.AssignPath(path);
    m_prompts.QueueFileName(QString::fromStdString(m_folder.File("chosen.txt")));
    EXPECT_TRUE(m_document.Save()) << path;
    EXPECT_EQ(m_document.Path(), m_folder.File("chosen.txt")) << path;
  }
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::FileName).size(), 3u);
  EXPECT_FALSE(m_prompts.Questions().back().file.forOpening);
  EXPECT_EQ(m_prompts.Questions().back().file.initialName, QString::fromStdString(m_folder.File("readonly.txt")));
  EXPECT_EQ(m_folder.Read("readonly.txt"), "keep");
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

TEST_F(DocumentTest, ACancelledSaveAsWritesNothing) {
  Type(QStringLiteral("text"));
  m_prompts.QueueFileName(std::nullopt);
  m_router.Run(platform::ui::kCommandFileSaveAs);
  EXPECT_TRUE(m_document.writes.empty());
  EXPECT_TRUE(m_document.Modified());
  EXPECT_EQ(m_document.Path(), "");
}

TEST_F(DocumentTest, AFailedSaveKeepsTheDocumentModifiedAndItsPathAndSaysWhy) {
  m_folder.Write("a.txt", "old");
  m_document.AssignPath(m_folder.File("a.txt"));
  Type(QStringLiteral("edit"));
  m_document.failWrite = true;
  EXPECT_FALSE(m_document.Save());
  EXPECT_TRUE(m_document.Modified());
  m_document.failWrite = false;
  m_document.throwOnWrite = true;
  m_prompts.QueueFileName(QString::fromStdString(m_folder.File("other.txt")));
  EXPECT_FALSE(m_document.SaveAs());
  EXPECT_TRUE(m_document.Modified());
  EXPECT_EQ(m_document.Path(), m_folder.File("a.txt"));
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("other.txt")));
  EXPECT_TRUE(errors[0].text.contains(zemta::FileErrorReason(platform::FileErrorKind::DiskFull)));
  EXPECT_EQ(m_folder.Read("a.txt"), "old");
}

TEST_F(DocumentTest, TheSaveQuestionAnswers) {
  m_folder.Write("a.txt", "");
  m_document.AssignPath(m_folder.File("a.txt"));
  EXPECT_TRUE(m_document.AskToSave());  // not modified: nothing asked
  EXPECT_TRUE(m_prompts.Questions().empty());

  Type(QStringLiteral("x"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  EXPECT_FALSE(m_document.AskToSave());
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  EXPECT_TRUE(m_document.AskToSave());
  EXPECT_TRUE(m_document.Modified());
  EXPECT_TRUE(m_document.writes.empty());
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  EXPECT_TRUE(m_document.AskToSave());
  EXPECT_FALSE(m_document.Modified());
  EXPECT_EQ(m_folder.Read("a.txt"), "x");
  EXPECT_EQ(m_prompts.Questions()[0].text, QString::fromStdString(m_folder.File("a.txt")));

  Type(QStringLiteral("y"));  // Yes with a save that fails is a Cancel
  m_document.failWrite = true;
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  EXPECT_FALSE(m_document.AskToSave());
}

TEST_F(DocumentTest, OpenAndNewStepsClearTheFlagAndAFailedOpenChangesNothing) {
  m_folder.Write("a.txt", "file text");
  Type(QStringLiteral("typed"));
  EXPECT_FALSE(m_document.OpenAnswered(m_folder.File("missing.txt")));
  EXPECT_TRUE(m_document.Modified());
  EXPECT_EQ(m_document.Path(), "");
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("typed"));

  QSignalSpy titles(&m_document, &platform::ui::Document::TitleChanged);
  ASSERT_TRUE(m_document.OpenAnswered(m_folder.File("a.txt")));
  EXPECT_FALSE(m_document.Modified());
  EXPECT_EQ(m_document.Path(), m_folder.File("a.txt"));
  EXPECT_EQ(m_document.Title(), QStringLiteral("a.txt"));
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("file text"));
  EXPECT_EQ(titles.size(), 1);

  Type(QStringLiteral("z"));
  m_document.SetTitle(QStringLiteral("Untitled"));
  ASSERT_TRUE(m_document.OnNewDocument());
  EXPECT_FALSE(m_document.Modified());
  EXPECT_EQ(m_document.Path(), "");
  EXPECT_EQ(m_document.Title(), QStringLiteral("Untitled"));
  EXPECT_EQ(m_editor.toPlainText(), QString());
  m_document.PrepareViews();
  EXPECT_EQ(m_editor.prepared, 1);
}

// Open is the one way in: the save question first (Cancel changes nothing), the
// document's own file is not read again, and the views and listeners hear of
// every change of file, to none too.
TEST_F(DocumentTest, OpenAsksFirstKeepsItsOwnFileAndTellsOfEveryChange) {
  using platform::ui::Document;
  m_folder.Write("a.txt", "a");
  m_folder.Write("b.txt", "b");
  QSignalSpy paths(&m_document, &Document::PathChanged);
  ASSERT_TRUE(m_document.Open(m_folder.File("a.txt")));
  Type(QStringLiteral("typed "));
  EXPECT_TRUE(m_document.Open(m_folder.File("a.txt")));  // its own: no question, the text stays
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("typed a"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  EXPECT_FALSE(m_document.Open(m_folder.File("b.txt")));
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("typed a"));
  EXPECT_EQ(m_document.Path(), m_folder.File("a.txt"));
  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  EXPECT_TRUE(m_document.Open(m_folder.File("b.txt")));
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("b"));
  EXPECT_FALSE(m_document.Modified());
  ASSERT_TRUE(m_document.OnNewDocument());

  ASSERT_EQ(paths.size(), 3);
  EXPECT_EQ(paths[0][0].value<CString>(), m_folder.File("a.txt"));
  EXPECT_EQ(paths[1][0].value<CString>(), m_folder.File("b.txt"));
  EXPECT_EQ(paths[2][0].value<CString>(), "");
  EXPECT_EQ(m_editor.hints, std::vector<int>(4, Document::kHintCurrentFile));
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

TEST_F(DocumentTest, EditingCommandsAreEnabledOnlyWhenTheyCanAct) {
  using namespace platform::ui;
  QApplication::clipboard()->clear();
  m_editor.SetTextQuietly(QStringLiteral("abc"));
  EXPECT_FALSE(m_router.State(kCommandUndo).enabled);
  EXPECT_FALSE(m_router.State(kCommandCut).enabled);
  EXPECT_FALSE(m_router.State(kCommandCopy).enabled);
  EXPECT_FALSE(m_router.State(kCommandPaste).enabled);
  m_editor.selectAll();
  EXPECT_TRUE(m_router.State(kCommandCopy).enabled);
  EXPECT_TRUE(m_router.Run(kCommandCut));
  EXPECT_EQ(m_editor.toPlainText(), QString());
  EXPECT_TRUE(m_document.Modified());
  EXPECT_TRUE(m_router.State(kCommandUndo).enabled);
  EXPECT_TRUE(m_router.Run(kCommandPaste));
  EXPECT_TRUE(m_router.Run(kCommandPaste));
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("abcabc"));
  EXPECT_TRUE(m_router.Run(kCommandUndo));
  EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("abc"));
}

}  // namespace
