// Open and Save As start where the diary is, with its files listed first.
#include "app/zemta_doc.h"
#include "platform/prompt/prompts_installation.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/qt_prompts.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/zemta_program.h"

#include <QDir>
#include <QFileDialog>
#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = testsupport::ScriptedPrompts::Kind;
namespace ui = platform::ui;

const QString kDiaryFilter = QString::fromUtf8("日記ファイル (*.diary)|*.diary|すべてのファイル (*)|*||");

class FileDialogStartTest : public testing::Test {
 protected:
  FileDialogStartTest() {
    m_program.Workspace().WriteEntry("20021002.diary", "second\r\r\n");
    QDir().mkpath(Elsewhere());
    m_program.Workspace().Folder().Write("elsewhere/20021001.diary", "first\r\r\n");
  }

  // The manuscript folder, as the dialogs name it.
  QString Manuscript() const { return QDir::cleanPath(QString::fromStdString(m_program.Workspace().Entry(""))); }
  // A folder outside it, with an entry file of its own.
  QString Elsewhere(const char* name = "") const {
    return QDir::cleanPath(QString::fromStdString(m_program.Workspace().Folder().File("elsewhere/") + name));
  }
  // The file dialog the command asked for, cancelled.
  platform::FileDialogRequest Asked(int command) {
    const size_t before = m_prompts.QuestionsOf(Kind::FileName).size();
    m_program.Run(command);
    const auto asked = m_prompts.QuestionsOf(Kind::FileName);
    EXPECT_EQ(asked.size(), before + 1);
    return asked.empty() ? platform::FileDialogRequest{} : asked.back().file;
  }

  testsupport::ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(FileDialogStartTest, OpenStartsInTheManuscriptFolderWithDiaryFilesFirst) {
  // Whether an entry is open or not, and wherever it is.
  for (const QStringList& arguments : {QStringList(), QStringList{Elsewhere("20021001.diary")}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    ASSERT_TRUE(m_program.Restart(arguments));
    const platform::FileDialogRequest request = Asked(ui::kCommandFileOpen);
    EXPECT_TRUE(request.forOpening);
    EXPECT_EQ(request.startFolder, Manuscript());
    EXPECT_EQ(request.filter, kDiaryFilter);
  }
}

TEST_F(FileDialogStartTest, SaveAsStartsInTheEntrysFolderWhileItIsThere) {
  ASSERT_TRUE(m_program.Start());
  platform::FileDialogRequest request = Asked(ui::kCommandFileSaveAs);
  EXPECT_FALSE(request.forOpening);
  EXPECT_EQ(request.startFolder, Manuscript());
  EXPECT_EQ(request.initialName, QStringLiteral("Zemta v1.00"));
  EXPECT_EQ(request.filter, kDiaryFilter);

  m_program.OpenDay("10月", "02日");
  request = Asked(ui::kCommandFileSaveAs);
  EXPECT_EQ(request.startFolder, Manuscript());
  EXPECT_EQ(request.initialName, QDir::toNativeSeparators(Manuscript() + "/20021002.diary"));

  ASSERT_TRUE(m_program.Restart({Elsewhere("20021001.diary")}));
  request = Asked(ui::kCommandFileSaveAs);
  EXPECT_EQ(request.startFolder, Elsewhere());
  EXPECT_EQ(request.initialName, QDir::toNativeSeparators(Elsewhere("20021001.diary")));

  // Its folder gone, the manuscript folder, the entry's name proposed there.
  ASSERT_TRUE(QDir(Elsewhere()).removeRecursively());
  request = Asked(ui::kCommandFileSaveAs);
  EXPECT_EQ(request.startFolder, Manuscript());
  EXPECT_EQ(request.initialName, QStringLiteral("20021001.diary"));
}

TEST_F(FileDialogStartTest, TheRealOpenDialogShowsTheManuscriptFolderAndDiaryFiles) {
  ASSERT_TRUE(m_program.Start());
  ui::QtPrompts qtPrompts;
  const platform::PromptsInstallation installation(qtPrompts);
  QString shown;
  QStringList filters;
  QString selectedFilter;
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    shown = fileDialog->directory().absolutePath();
    filters = fileDialog->nameFilters();
    selectedFilter = fileDialog->selectedNameFilter();
    fileDialog->reject();
  });
  m_program.Run(ui::kCommandFileOpen);
  ASSERT_TRUE(answer.Answered());
  EXPECT_EQ(shown, Manuscript());
  EXPECT_EQ(filters, (QStringList{QString::fromUtf8("日記ファイル (*.diary) (*.diary)"),
                                  QString::fromUtf8("すべてのファイル (*) (*)")}));
  // As the list shows it: the patterns after the description are hidden.
  EXPECT_EQ(selectedFilter, QString::fromUtf8("日記ファイル (*.diary)"));
}

}  // namespace
