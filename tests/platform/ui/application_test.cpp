#include "platform/ui/application.h"

#include "platform/prompt/prompts.h"
#include "platform/ui/qt_prompts.h"
#include "tests/support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

// An application whose start-up notes whether it would ask with the Qt dialogs, then fails.
class PromptNotingApplication : public platform::ui::Application {
 public:
  PromptNotingApplication() : Application([](int) { return QString(); }) {}

  bool InitInstance() override {
    m_askedWithQt = dynamic_cast<platform::ui::QtPrompts*>(&platform::CurrentPrompts()) != nullptr;
    return false;
  }

  bool m_askedWithQt = false;
};

// Without this the program would cancel every question silently.
TEST(ApplicationTest, TheRunAsksWithTheQtDialogsThenPutsBackThePromptsBefore) {
  testsupport::ScriptedPrompts scripted;
  PromptNotingApplication application;
  EXPECT_EQ(application.Run(), 1);
  EXPECT_TRUE(application.m_askedWithQt);
  EXPECT_EQ(&platform::CurrentPrompts(), &scripted);
}

}  // namespace
