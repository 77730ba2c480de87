#include "app/entry_template.h"
#include "app/day_calendar.h"
#include "app/entry_calendar_pane.h"
#include "app/entry_template_dlg.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "res/command_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

using testsupport::ScriptedPrompts;
using zemta::EntryTemplate;

constexpr int kMonday = 1;
constexpr int kSunday = 7;

void WriteTemplate(int choice, const std::string& bytes) {
  const QString path = EntryTemplate::PathOf(choice);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::optional<QByteArray> ReadTemplate(int choice) {
  QFile file(EntryTemplate::PathOf(choice));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

class EntryTemplateTest : public testing::Test {
 protected:
  void SetUp() override { QDir(QFileInfo(EntryTemplate::PathOf(0)).absolutePath()).removeRecursively(); }
  void TearDown() override { SetUp(); }

  // Sunday 20 October 2024, made by a click in the calendar.
  void CreateTheTwentieth() {
    Workspace().WriteEntry("20241001.diary", "first\r\r\n");
    ASSERT_TRUE(m_program.Start());
    m_program.OpenMenuOf(ID_VIEW_CALENDAR)->trigger();
    ASSERT_TRUE(m_program.Doc().Open(Workspace().Entry("20241001.diary")));
    m_prompts.QueueChoice(0);
    auto* calendar = m_program.Frame().findChild<zemta::EntryCalendarPane*>()->findChild<zemta::DayCalendar*>();
    testsupport::ClickCalendarDay(*calendar, 20);
    ASSERT_EQ(m_program.Doc().Path(), Workspace().Entry("20241020.diary"));
  }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

struct TemplateCase {
  const char* name;
  std::optional<std::string> everyDay;
  std::optional<std::string> sunday;
  std::optional<std::string> monday;
  std::string entry;   // the bytes of the new entry
  const char* status;  // in the message pane; "" for nothing of the template's
};

const TemplateCase kCases[] = {
    {"NoTemplateMakesAnEmptyEntry", {}, {}, {}, "", ""},
    {"PlaceholdersTakeTheDay",
     "■%Y年%m月%d日 (%a) %A 100%% %x\n",
     {},
     {},
     "\x81\xa1"
     "2024\x94N10\x8c\x8e"
     "20\x93\xfa (\x93\xfa) \x93\xfa\x97j\x93\xfa 100% %x\r\r\n",
     ""},
    {"TheWeekdaysTemplateWins", "every day\n", "日曜の雛形\n", {}, "\x93\xfa\x97j\x82\xcc\x90\x97\x8c`\r\r\n", ""},
    {"AnotherWeekdaysTemplateIsNotUsed", "every day\n", {}, "monday\n", "every day\r\r\n", ""},
    {"ACharacterCp932CannotWriteMakesItEmpty",
     "smile \xF0\x9F\x98\x80\n",
     {},
     {},
     "",
     "雛形の文字「😀」(U+1F600)はコードページ 932 で書けないため、空の日記を作成しました: "},
    {"ATemplateNotInUtf8MakesItEmpty",
     "\x82\xa0\n",
     {},
     {},
     "",
     "雛形が UTF-8 で書かれていないため、空の日記を作成しました: "},
};

class EntryTemplateCaseTest : public EntryTemplateTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(EntryTemplateCaseTest, ANewEntryHoldsItsTemplate) {
  const TemplateCase& c = GetParam();
  if (c.everyDay) WriteTemplate(EntryTemplate::kEveryDay, *c.everyDay);
  if (c.sunday) WriteTemplate(kSunday, *c.sunday);
  if (c.monday) WriteTemplate(kMonday, *c.monday);
  CreateTheTwentieth();
  EXPECT_EQ(Workspace().ReadEntry("20241020.diary"), c.entry);
  if (*c.status) {
    EXPECT_EQ(m_program.StatusText(),
              QString::fromUtf8(c.status) + QDir::toNativeSeparators(EntryTemplate::PathOf(EntryTemplate::kEveryDay)));
  } else {
    EXPECT_FALSE(m_program.StatusText().contains(QStringLiteral("雛形")));
  }
  // Only a file that was missing takes the template.
  EXPECT_EQ(Workspace().ReadEntry("20241001.diary"), "first\r\r\n");
}

INSTANTIATE_TEST_SUITE_P(Rules, EntryTemplateCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

TEST_F(EntryTemplateTest, ATemplateThatCannotBeReadIsNamedAndTheEntryMadeEmpty) {
  // A folder where the template should be.
  ASSERT_TRUE(QDir().mkpath(EntryTemplate::PathOf(EntryTemplate::kEveryDay)));
  CreateTheTwentieth();
  EXPECT_EQ(Workspace().ReadEntry("20241020.diary"), "");
  EXPECT_TRUE(m_program.StatusText().startsWith(QStringLiteral("雛形を読めないため、空の日記を作成しました。")))
      << m_program.StatusText().toStdString();
  EXPECT_TRUE(m_program.StatusText().contains(QDir::toNativeSeparators(EntryTemplate::PathOf(0))));
}

TEST_F(EntryTemplateTest, TheDialogEditsEachTemplateAndAnEmptiedOneIsRemoved) {
  WriteTemplate(EntryTemplate::kEveryDay, "old\n");
  ASSERT_TRUE(m_program.Start());
  QString shownFirst;
  testsupport::ModalAnswer answer([&](QWidget* widget) {
    auto* dialog = qobject_cast<zemta::EntryTemplateDlg*>(widget);
    ASSERT_NE(dialog, nullptr);
    auto* choice = dialog->findChild<QComboBox*>();
    auto* text = dialog->findChild<QPlainTextEdit*>();
    shownFirst = text->toPlainText();
    choice->setCurrentIndex(kSunday);
    testsupport::ReplaceText(text, QStringLiteral("日曜 %d"));
    choice->setCurrentIndex(EntryTemplate::kEveryDay);
    testsupport::ReplaceText(text, QString());
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  m_program.OpenMenuOf(ID_EDIT_ENTRY_TEMPLATE)->trigger();
  ASSERT_TRUE(answer.Answered());
  EXPECT_EQ(shownFirst, QStringLiteral("old\n"));
  EXPECT_EQ(ReadTemplate(kSunday), QByteArray("日曜 %d"));
  EXPECT_EQ(ReadTemplate(EntryTemplate::kEveryDay), std::nullopt);
  EXPECT_EQ(ReadTemplate(kMonday), std::nullopt);
  EXPECT_EQ(m_program.MenuItem(ID_EDIT_ENTRY_TEMPLATE)->text(), QStringLiteral("新しい日記の雛形(&M)..."));
}

TEST_F(EntryTemplateTest, ATemplateThatCannotBeWrittenIsNamedAndTheDialogStays) {
  // A file where the templates' folder should be.
  const QString folder = QFileInfo(EntryTemplate::PathOf(0)).absolutePath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(m_program.Start());
  bool stayed = false;
  testsupport::ModalAnswer answer([&](QWidget* widget) {
    auto* dialog = qobject_cast<zemta::EntryTemplateDlg*>(widget);
    ASSERT_NE(dialog, nullptr);
    testsupport::ReplaceText(dialog->findChild<QPlainTextEdit*>(), QStringLiteral("x"));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    stayed = dialog->isVisible();
    dialog->reject();
  });
  m_program.OpenMenuOf(ID_EDIT_ENTRY_TEMPLATE)->trigger();
  ASSERT_TRUE(answer.Answered());
  EXPECT_TRUE(stayed);
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().text.startsWith(QStringLiteral("雛形を保存できません。")))
      << errors.front().text.toStdString();
  EXPECT_TRUE(errors.front().text.contains(QDir::toNativeSeparators(EntryTemplate::PathOf(0))));
  QFile::remove(folder);
}

}  // namespace
