#include "app/date_dlg.h"

#include "platform/prompt/prompts_installation.h"
#include "platform/ui/qt_prompts.h"
#include "res/dialog_ids.h"
#include "tests/support/environment.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>

namespace {

using testsupport::ModalAnswer;

class DateDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::SetTimeZone("JST-9");
  }

  QLineEdit* Edit(int id) { return m_dlg.ControlAs<QLineEdit>(id); }

  void Type(int id, const QString& text) { testsupport::ReplaceText(Edit(id), text); }

  void PressOk() { QTest::mouseClick(m_dlg.ControlAs<QPushButton>(platform::ui::kIdOk), Qt::LeftButton); }

  testsupport::ScriptedPrompts m_prompts;
  CDateDlg m_dlg;
};

TEST_F(DateDlgTest, OpensOnTodayWithoutLeadingZerosAndTheFocusOnTheYear) {
  QString year, month, day;
  bool focusOnYear = false;
  ModalAnswer answer([&](QWidget* dialog) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));  // focus arrives only then
    year = Edit(res::kYearEdit)->text();
    month = Edit(res::kMonthEdit)->text();
    day = Edit(res::kDayEdit)->text();
    focusOnYear = QApplication::focusWidget() == m_dlg.Control(res::kYearEdit);
    PressOk();
  });
  const std::time_t now = std::time(nullptr);
  std::tm today{};
#ifdef _WIN32
  localtime_s(&today, &now);
#else
  localtime_r(&now, &today);
#endif
  EXPECT_EQ(m_dlg.DoModal(), platform::ui::kIdOk);
  EXPECT_EQ(year, QString::number(today.tm_year + 1900));
  EXPECT_EQ(month, QString::number(today.tm_mon + 1));
  EXPECT_EQ(day, QString::number(today.tm_mday));
  EXPECT_TRUE(focusOnYear);
  EXPECT_EQ(m_dlg.m_time, CTime::FromLocal(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday));
  EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("日付の指定"));
}

TEST_F(DateDlgTest, OkTakesTheDateWithCarriesAtLocalMidnight) {
  struct Case {
    const char* year;
    const char* month;
    const char* day;
    const char* expected;  // "" for the time -1
  };
  const Case cases[] = {
      {"2002", "2", "30", "2002-03-02 00:00:00"},     {"2002", "13", "1", "2003-01-01 00:00:00"},
      {"2002", "0", "15", "2001-12-15 00:00:00"},     {"1960", "1", "1", ""},
      {" 2002 ", "+9", " 16", "2002-09-16 00:00:00"},
  };
  for (const Case& c : cases) {
    ModalAnswer answer([&](QWidget*) {
      Type(res::kYearEdit, QString::fromUtf8(c.year));
      Type(res::kMonthEdit, QString::fromUtf8(c.month));
      Type(res::kDayEdit, QString::fromUtf8(c.day));
      PressOk();
    });
    EXPECT_EQ(m_dlg.DoModal(), platform::ui::kIdOk) << c.expected;
    EXPECT_EQ(m_dlg.m_time.Format("%Y-%m-%d %H:%M:%S"), c.expected);
    EXPECT_EQ(m_dlg.m_time.IsValid(), *c.expected != '\0');
  }
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(DateDlgTest, AFieldWithoutAWholeNumberKeepsTheDialogOpenWithItsFocusMonthFirst) {
  using Kind = testsupport::ScriptedPrompts::Kind;
  const std::vector<int> expected = {res::kMonthEdit, res::kDayEdit, res::kYearEdit};
  std::vector<int> prompted;
  std::vector<int> focused;
  bool stayedOpen = true;
  const auto idOf = [&](QWidget* widget) {
    for (int id : expected) {
      if (m_dlg.Control(id) == widget) return id;
    }
    return 0;
  };
  ModalAnswer answer([&](QWidget* dialog) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    Type(res::kYearEdit, QStringLiteral("abc"));
    Type(res::kMonthEdit, QStringLiteral("1 2"));
    Type(res::kDayEdit, QString());
    for (int fixed : expected) {
      PressOk();
      stayedOpen = stayedOpen && dialog->isVisible();
      prompted.push_back(idOf(m_prompts.QuestionsOf(Kind::IntegerRequired).back().widget));
      focused.push_back(idOf(QApplication::focusWidget()));
      Type(fixed, fixed == res::kYearEdit ? QStringLiteral("2002") : QStringLiteral("5"));
    }
    PressOk();
  });
  EXPECT_EQ(m_dlg.DoModal(), platform::ui::kIdOk);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(prompted, expected);
  EXPECT_EQ(focused, expected);
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::IntegerRequired).size(), 3u);
  EXPECT_EQ(m_dlg.m_time, CTime::FromLocal(2002, 5, 5));
}

// The real Qt prompt, answered from inside the dialog's own answer.
TEST(DateDlgQtPromptTest, TheRealIntegerPromptIsShownAndTheFocusGoesToTheField) {
  platform::ui::QtPrompts qtPrompts;
  const platform::PromptsInstallation installed(qtPrompts);
  CDateDlg dlg;
  QString promptClass;
  bool focused = false;
  ModalAnswer answer([&](QWidget* dialog) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* month = dlg.ControlAs<QLineEdit>(res::kMonthEdit);
    month->setText(QStringLiteral("x"));
    ModalAnswer prompt([](QWidget* box) { box->close(); });
    QTest::keyClick(dialog, Qt::Key_Return);
    promptClass = prompt.AnsweredClass();
    focused = dialog->focusWidget() == month && dialog->isVisible();
    dialog->close();
  });
  EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
  EXPECT_EQ(promptClass, QStringLiteral("QMessageBox"));
  EXPECT_TRUE(focused);
}

TEST_F(DateDlgTest, CancelAfterChangingTheNumbersEndsWithCancel) {
  ModalAnswer answer([&](QWidget* dialog) {
    Type(res::kYearEdit, QStringLiteral("1999"));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(m_dlg.DoModal(), platform::ui::kIdCancel);
  EXPECT_NE(m_dlg.m_nYear, 1999);
}

}  // namespace
