// Every way an entry file is written, failed at each step of the write: the old
// files stay byte for byte, no temporary file is left, the user is told, and the
// editor keeps the text the user typed.
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/date_dialog_answer.h"
#include "tests/support/io_faults.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace {

using platform::IoFault;
using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
namespace ui = platform::ui;

class EntryWriteFaults : public testing::Test {
 protected:
  EntryWriteFaults() {
    Workspace().WriteEntry("20021001.diary", "first\r\r\n");
    Workspace().WriteEntry("20021002.diary", "second\r\r\n");
  }
  ~EntryWriteFaults() override { platform::InjectIoFault(IoFault::None); }

  // The start, with 1 October open and "typed" added by the user.
  void StartEditing() {
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("10月", "01日");
    testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("typed"));
    ASSERT_TRUE(m_program.Doc().Modified());
  }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  QString Editor() const { return m_program.Editor().toPlainText(); }

  // Every file of the manuscript folder with its bytes.
  std::map<std::string, std::string> LogFolder() const {
    std::map<std::string, std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(Workspace().Folder().File("log"))) {
      files[item.path().filename().string()] = Workspace().ReadEntry(item.path().filename().string());
    }
    return files;
  }

  // The user still has the entry and the text, and was told which file failed.
  void ExpectNothingLost(const std::map<std::string, std::string>& before, const std::string& failedName) {
    EXPECT_EQ(LogFolder(), before);
    EXPECT_EQ(Editor(), QStringLiteral("first\ntyped"));
    EXPECT_TRUE(m_program.Doc().Modified());
    EXPECT_EQ(m_program.Doc().Path(), Workspace().Entry("20021001.diary"));
    const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.contains(QString::fromStdString(failedName))) << errors[0].text.toStdString();
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

enum class SaveWay { Save, SaveAs, YesAtTheSaveQuestion };

class EntrySaveFaults : public EntryWriteFaults,
                        public testing::WithParamInterface<std::tuple<SaveWay, IoFault>> {};

TEST_P(EntrySaveFaults, LoseNothing) {
  const auto [way, fault] = GetParam();
  StartEditing();
  const auto before = LogFolder();
  platform::InjectIoFault(fault);
  switch (way) {
    case SaveWay::Save:
      m_program.Run(ui::kCommandFileSave);
      ExpectNothingLost(before, "20021001.diary");
      break;
    case SaveWay::SaveAs:
      m_prompts.QueueFileName(QString::fromStdString(Workspace().Entry("copy.diary")));
      m_program.Run(ui::kCommandFileSaveAs);
      ExpectNothingLost(before, "copy.diary");
      break;
    case SaveWay::YesAtTheSaveQuestion:
      m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
      m_program.OpenDay("10月", "02日");
      ExpectNothingLost(before, "20021001.diary");
      break;
  }
}

std::string SaveCaseName(const testing::TestParamInfo<std::tuple<SaveWay, IoFault>>& info) {
  static const char* const ways[] = {"Save", "SaveAs", "YesAtTheSaveQuestion"};
  return std::string(ways[static_cast<int>(std::get<0>(info.param))]) + "_" +
         testsupport::IoFaultName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, EntrySaveFaults,
                         testing::Combine(testing::Values(SaveWay::Save, SaveWay::SaveAs, SaveWay::YesAtTheSaveQuestion),
                                          testing::ValuesIn(testsupport::kWriteFaults)),
                         SaveCaseName);

// Creating an entry writes no bytes, so only the open can fail: the user is
// told, the tree shows no entry for the day, and the entry being edited stays.
TEST_F(EntryWriteFaults, AnEntryThatCannotBeCreatedLeavesTheFolderAndTheText) {
  StartEditing();
  const auto before = LogFolder();
  const CString editing = m_program.Doc().Path();
  platform::InjectIoFault(IoFault::Open);
  m_prompts.QueueSaveAnswer(platform::SaveAnswer::No);
  {
    testsupport::DateDialogAnswer answer("2002", "11", "3");
    EXPECT_TRUE(m_program.Run(ID_FILE_NEW_DATE));
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_EQ(LogFolder(), before);
  EXPECT_FALSE(m_program.TreeOutline().contains(QStringLiteral("11月"))) << m_program.TreeOutline().toStdString();
  EXPECT_EQ(Editor(), QStringLiteral("first\ntyped"));
  EXPECT_TRUE(m_program.Doc().Modified());
  EXPECT_EQ(m_program.Doc().Path(), editing);

  // Today's entry (the new-document command) the same way, after the text is saved.
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  const auto saved = LogFolder();
  platform::InjectIoFault(IoFault::Open);
  EXPECT_TRUE(m_program.Run(ui::kCommandFileNew));
  EXPECT_EQ(LogFolder(), saved);
  EXPECT_EQ(Editor(), QStringLiteral("first\ntyped"));
  EXPECT_EQ(m_program.Doc().Path(), editing);
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error).size(), 2u);
}

}  // namespace

// A file larger than an entry may be would be refused at the next open: the
// save is refused instead, and the text stays in the editor to be cut down.
TEST_F(EntryWriteFaults, ATextTooLargeToOpenAgainIsNotSaved) {
  StartEditing();
  const auto before = LogFolder();
  // 8,400 lines of 1,000 two-byte characters: 16.8 MB on disk with their line breaks.
  const QString line = QString(1000, QChar(0x3042)) + u'\n';
  QApplication::clipboard()->setText(line.repeated(8400));
  testsupport::FocusPane(&m_program.Editor());
  m_program.Press(Qt::Key_V, Qt::ControlModifier);
  const qsizetype length = Editor().size();
  ASSERT_GT(length, 8'000'000);

  m_program.Run(ui::kCommandFileSave);
  // Compared whole, never printed: the text runs to megabytes.
  EXPECT_TRUE(LogFolder() == before);
  EXPECT_EQ(Editor().size(), length);
  EXPECT_TRUE(m_program.Doc().Modified());
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("16 MB を超える日記"))) << errors[0].text.toStdString();
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("20021001.diary"))) << errors[0].text.toStdString();
}
