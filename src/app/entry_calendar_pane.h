#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/view.h"

#include <QDate>
#include <QWidget>

#include <vector>

class CZemtaDoc;
class QListWidget;
namespace zemta {
class DayCalendar;
}  // namespace zemta

namespace platform::ui {
class CommandTarget;
}

namespace zemta {

// The foot of the tree's pane: a month calendar of the entries (their days
// bold, today framed, the open entry's day selected) and "この日の日記", the
// entries of the open entry's month and day (today's when none is open) in the
// other years, newest first, each with its first line. A click on a day with
// an entry or on a listed entry opens it as a click in the tree does, after the
// save question; a click on a day without one offers to create it. The View
// menu's check item shows it; the choice is kept in the per-user settings and
// is off at the first start.
class EntryCalendarPane : public QWidget, public platform::ui::View {
  Q_OBJECT

 public:
  EntryCalendarPane(CZemtaDoc& document, QWidget* parent);

  // A column that holds the pane above this one.
  QWidget* ColumnUnder(QWidget* above);
  // The View menu's check item; shows the pane when the kept choice says so.
  // Called once the tree and the editor are the document's views, which stay first.
  void AddCommands(platform::ui::CommandTarget& commands);

  void Prepare() override;
  void OnUpdate(platform::ui::View* sender, int hint) override;

 private:
  void MakeContents();
  void SetShown(bool shown);
  // The tree's side as wide as the calendar needs while it shows, and back to
  // the width it had once it hides, unless the user moved the divider since.
  void FitSide(bool shown);
  void OnDayClicked(QDate day);
  void CreateDay(QDate day);
  void OpenOtherYear(int row);
  // The entries' days, the open day and the other years, read again.
  void ShowAll();
  void ShowOpenDay();
  void ShowOtherYears();
  // The open entry's day, or today's when none is open.
  QDate CurrentDay() const;

  CZemtaDoc& m_document;
  zemta::DayCalendar* m_calendar = nullptr;
  QListWidget* m_otherYears = nullptr;
  std::vector<CString> m_otherYearPaths;
  // The side's width before the calendar widened it, and after; -1: not widened.
  int m_sideWidthBefore = -1;
  int m_sideWidthWidened = -1;
};

}  // namespace zemta
