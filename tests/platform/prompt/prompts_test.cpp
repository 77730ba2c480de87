#include "platform/prompt/prompts.h"

#include "platform/prompt/folder_browser.h"
#include "platform/prompt/prompts_installation.h"
#include "tests/support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

using platform::CurrentPrompts;
using platform::SaveAnswer;
using testsupport::ScriptedPrompts;

// With nothing installed nobody can answer: every question is cancelled and
// nothing is chosen, so no flow goes on as if the user had agreed.
TEST(PromptsTest, WithoutInstalledPromptsEveryQuestionIsCancelled) {
  QString chosen = QStringLiteral("unchanged");
  EXPECT_EQ(CurrentPrompts().AskSaveChanges(QStringLiteral("20021001.diary")), SaveAnswer::Cancel);
  EXPECT_FALSE(CurrentPrompts().AskFileName(platform::FileDialogRequest{}, chosen));
  EXPECT_FALSE(CurrentPrompts().BrowseForFolder(nullptr, QStringLiteral("title"), QString(), chosen));
  // A choice takes its last answer, as closing the box does.
  const QStringList answers = {QStringLiteral("yes"), QStringLiteral("later")};
  EXPECT_EQ(CurrentPrompts().AskChoice(nullptr, QStringLiteral("restore?"), answers), 1);
  EXPECT_EQ(chosen, QStringLiteral("unchanged"));
  // The last answer of a choice is its cancelling one.
  EXPECT_EQ(CurrentPrompts().AskChoice(nullptr, QStringLiteral("text"), {"a", "b", "c"}), 2);
  EXPECT_EQ(platform::BrowseForFolderPath(nullptr, "title", CString()), "");
  CurrentPrompts().ShowError(nullptr, QStringLiteral("message"));
  CurrentPrompts().ShowIntegerRequired(nullptr);
}

TEST(PromptsTest, InstallationsNestAndTheInnermostAsks) {
  ScriptedPrompts outer;
  {
    ScriptedPrompts inner;
    inner.QueueSaveAnswer(SaveAnswer::No);
    EXPECT_EQ(CurrentPrompts().AskSaveChanges(QStringLiteral("a")), SaveAnswer::No);
    EXPECT_EQ(inner.Questions().size(), 1u);
  }
  outer.QueueSaveAnswer(SaveAnswer::Yes);
  EXPECT_EQ(CurrentPrompts().AskSaveChanges(QStringLiteral("b")), SaveAnswer::Yes);
  ASSERT_EQ(outer.Questions().size(), 1u);
  EXPECT_EQ(outer.Questions()[0].text, QStringLiteral("b"));
}

TEST(PromptsTest, TheLastInstallationEndedLeavesNoPrompts) {
  {
    ScriptedPrompts scripted;
    scripted.QueueSaveAnswer(SaveAnswer::Yes);
    ASSERT_EQ(CurrentPrompts().AskSaveChanges(QStringLiteral("a")), SaveAnswer::Yes);
  }
  EXPECT_EQ(CurrentPrompts().AskSaveChanges(QStringLiteral("a")), SaveAnswer::Cancel);
}

}  // namespace
