// Every way an entry file is written, failed at each step of the write: the old
// files stay byte for byte, no temporary file is left, the user is told, and the
// editor keeps the text the user typed.
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "platform/ui/template_dialog.h"
#include "res/command_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/test_application.h"
#include "tests/support/test_frame.h"
#include "tests/support/test_workspace.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <map>
#include <string>

namespace {

using platform::IoFault;
using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
namespace ui = platform::ui;

const IoFault kWriteFaults[] = {IoFault::Open, IoFault::Write, IoFault::Flush, IoFault::Replace};

class EntryWriteFaults : public testing::Test {
 protected:
  EntryWriteFaults() {
    m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
    m_workspace.WriteEntry("20021002.diary", "second\r\r\n");
  }
  ~EntryWriteFaults() override { platform::InjectIoFault(IoFault::None); }

  // The start, with 1 October open and "typed" added by the user.
  void StartEditing() {
    ASSERT_TRUE(m_app.Start());
    QTreeWidgetItem* day = Frame().FindItem(QStringLiteral("10月"), QStringLiteral("01日"));
    ASSERT_NE(day, nullptr);
    Frame().Click(day);
    Frame().TypeAtEnd(QStringLiteral("typed"));
    ASSERT_TRUE(m_app.Doc().Modified());
  }

  // Every file of the manuscript folder with its bytes.
  std::map<std::string, std::string> LogFolder() const {
    std::map<std::string, std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(m_workspace.Folder().File("log"))) {
      files[item.path().filename().string()] = m_workspace.ReadEntry(item.path().filename().string());
    }
    return files;
  }

  // The user still has the entry and the text, and was told which file failed.
  void ExpectNothingLost(const std::map<std::string, std::string>& before, const std::string& failedName) {
    EXPECT_EQ(LogFolder(), before);
    EXPECT_EQ(Frame().Editor().toPlainText(), QStringLiteral("first\ntyped"));
    EXPECT_TRUE(m_app.Doc().Modified());
    EXPECT_EQ(m_app.Doc().Path(), m_workspace.Entry("20021001.diary"));
    const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.contains(QString::fromStdString(failedName))) << errors[0].text.toStdString();
  }

  testsupport::TestFrame& Frame() { return m_app.Frame(); }

  testsupport::TestWorkspace m_workspace;
  ScriptedPrompts m_prompts;
  testsupport::TestApplication m_app;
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
      Frame().Run(ui::kCommandFileSave);
      ExpectNothingLost(before, "20021001.diary");
      break;
    case SaveWay::SaveAs:
      m_prompts.QueueFileName(QString::fromStdString(m_workspace.Entry("copy.diary")));
      Frame().Run(ui::kCommandFileSaveAs);
      ExpectNothingLost(before, "copy.diary");
      break;
    case SaveWay::YesAtTheSaveQuestion:
      m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
      Frame().Click(Frame().FindItem(QStringLiteral("10月"), QStringLiteral("02日")));
      ExpectNothingLost(before, "20021001.diary");
      break;
  }
}

std::string SaveCaseName(const testing::TestParamInfo<std::tuple<SaveWay, IoFault>>& info) {
  static const char* const ways[] = {"Save", "SaveAs", "YesAtTheSaveQuestion"};
  static const std::map<IoFault, const char*> faults = {
      {IoFault::Open, "Open"}, {IoFault::Write, "Write"}, {IoFault::Flush, "Flush"}, {IoFault::Replace, "Replace"}};
  return std::string(ways[static_cast<int>(std::get<0>(info.param))]) + "_" + faults.at(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, EntrySaveFaults,
                         testing::Combine(testing::Values(SaveWay::Save, SaveWay::SaveAs, SaveWay::YesAtTheSaveQuestion),
                                          testing::ValuesIn(kWriteFaults)),
                         SaveCaseName);

// Creating an entry writes no bytes, so only the open can fail. Creation is quiet:
// the rescan that follows shows no entry for the day, and nothing else changed.
TEST_F(EntryWriteFaults, AnEntryThatCannotBeCreatedLeavesTheFolderAndTheText) {
  StartEditing();
  const auto before = LogFolder();
  platform::InjectIoFault(IoFault::Open);
  {
    testsupport::ModalAnswer answer([](QWidget* dialog) {
      auto* date = dynamic_cast<platform::ui::TemplateDialog*>(dialog);
      ASSERT_NE(date, nullptr);
      date->ControlAs<QLineEdit>(1046)->setText(QStringLiteral("2002"));
      date->ControlAs<QLineEdit>(1047)->setText(QStringLiteral("11"));
      date->ControlAs<QLineEdit>(1048)->setText(QStringLiteral("3"));
      date->ControlAs<QPushButton>(platform::ui::kIdOk)->click();
    });
    EXPECT_TRUE(Frame().Run(ID_FILE_NEW_DATE));
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_EQ(LogFolder(), before);
  EXPECT_FALSE(Frame().TreeOutline().contains(QStringLiteral("11月"))) << Frame().TreeOutline().toStdString();
  EXPECT_EQ(Frame().Editor().toPlainText(), QStringLiteral("first\ntyped"));
  EXPECT_TRUE(m_app.Doc().Modified());

  // Today's entry (the new-document command) the same way, after the text is saved.
  ASSERT_TRUE(Frame().Run(ui::kCommandFileSave));
  const auto saved = LogFolder();
  platform::InjectIoFault(IoFault::Open);
  EXPECT_TRUE(Frame().Run(ui::kCommandFileNew));
  EXPECT_EQ(LogFolder(), saved);
}

}  // namespace
