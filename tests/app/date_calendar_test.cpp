#include "app/date_dlg.h"
#include "app/day_calendar.h"

#include "res/command_ids.h"
#include "res/dialog_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/test_workspace.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

using testsupport::ModalAnswer;

constexpr int kFields[] = {res::kYearEdit, res::kMonthEdit, res::kDayEdit};

QStringList Fields(const platform::ui::TemplateDialog& dialog) {
  QStringList texts;
  for (int id : kFields) texts << dialog.ControlAs<QLineEdit>(id)->text();
  return texts;
}

void Type(const platform::ui::TemplateDialog& dialog, int id, const char* text) {
  testsupport::ReplaceText(dialog.ControlAs<QLineEdit>(id), QString::fromUtf8(text));
}

bool IsBold(const QCalendarWidget& calendar, QDate day) {
  return calendar.dateTextFormat(day).fontWeight() == QFont::Bold;
}

TEST(DateCalendarTest, ChoosingADayFillsTheFieldsTypingMovesTheCalendarAndEntryDaysAreBold) {
  testsupport::ScriptedPrompts prompts;
  testsupport::ZemtaProgram program;
  for (const char* name : {"20231224.diary", "20241103.diary", "20241124.diary", "20250105.diary"}) {
    program.Workspace().WriteEntry(name, "x\r\r\n");
  }
  ASSERT_TRUE(program.Start());
  QDate openedOn, typedTo, carriedTo, keptAt;
  bool november[3] = {};
  bool january = false;
  QStringList chosen;
  ModalAnswer answer([&](QWidget* widget) {
    auto& dialog = *qobject_cast<platform::ui::TemplateDialog*>(widget);
    auto* calendar = dialog.findChild<zemta::DayCalendar*>();
    ASSERT_NE(calendar, nullptr);
    openedOn = calendar->selectedDate();
    Type(dialog, res::kYearEdit, "2024");
    Type(dialog, res::kMonthEdit, "11");
    Type(dialog, res::kDayEdit, "1");
    typedTo = calendar->selectedDate();
    november[0] = IsBold(*calendar, QDate(2024, 11, 3));
    november[1] = IsBold(*calendar, QDate(2024, 11, 24));
    november[2] = IsBold(*calendar, QDate(2024, 11, 4));
    // Month 13 carries into the next year, as OK would take it.
    Type(dialog, res::kMonthEdit, "13");
    carriedTo = calendar->selectedDate();
    january = IsBold(*calendar, QDate(2025, 1, 5));
    Type(dialog, res::kMonthEdit, "x");
    keptAt = calendar->selectedDate();
    testsupport::ClickCalendarDay(*calendar, 15);
    chosen = Fields(dialog);
    QTest::mouseClick(dialog.ControlAs<QPushButton>(platform::ui::kIdOk), Qt::LeftButton);
  });
  ASSERT_TRUE(program.Run(ID_FILE_NEW_DATE));
  ASSERT_TRUE(answer.Answered());
  EXPECT_EQ(openedOn, testsupport::TodaysDate());
  EXPECT_EQ(typedTo, QDate(2024, 11, 1));
  EXPECT_TRUE(november[0]);
  EXPECT_TRUE(november[1]);
  EXPECT_FALSE(november[2]);
  EXPECT_EQ(carriedTo, QDate(2025, 1, 1));
  EXPECT_TRUE(january);
  EXPECT_EQ(keptAt, QDate(2025, 1, 1));
  EXPECT_EQ(chosen, (QStringList{"2025", "1", "15"}));
  EXPECT_TRUE(program.Workspace().EntryExists("20250115.diary"));
}

// Today's cell has a frame in the text colour along its edge; another day's has not.
TEST(DateCalendarTest, TodayIsFramed) {
  testsupport::ScriptedPrompts prompts;
  CDateDlg dialog;
  QRgb today = 0, otherDay = 0, frame = 0;
  ModalAnswer answer([&](QWidget*) {
    auto* calendar = dialog.findChild<zemta::DayCalendar*>();
    auto* view = calendar->findChild<QTableView*>();
    const int day = testsupport::TodaysDate().day();
    const QImage shown = view->viewport()->grab().toImage();
    const auto edge = [&](int ofDay) {
      const QRect cell = view->visualRect(testsupport::CalendarDayCell(*view, ofDay));
      return shown.pixel(cell.left() + 1, cell.center().y());
    };
    today = edge(day);
    otherDay = edge(day == 15 ? 16 : 15);
    frame = calendar->palette().color(QPalette::Text).rgb();
    dialog.ControlAs<QPushButton>(platform::ui::kIdCancel)->click();
  });
  EXPECT_EQ(dialog.DoModal(), platform::ui::kIdCancel);
  EXPECT_EQ(today, frame);
  EXPECT_NE(otherDay, frame);
}

}  // namespace
