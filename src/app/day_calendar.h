#pragma once

#include "platform/text/ctime.h"

#include <QCalendarWidget>
#include <QDate>

#include <set>

namespace zemta {

// A month calendar in Japanese that shows the days with an entry in bold and
// frames today.
class DayCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit DayCalendar(QWidget* parent = nullptr);

  void SetEntryDays(std::set<QDate> days);

  // The local day of a time as the entries' names count it: by the C runtime's
  // clock and zone, which follow TZ on Windows too, where Qt's follow only the
  // system's zone. Invalid for an invalid time.
  static QDate DayOf(const CTime& time);
  // Today by the same count: the day whose entry the new-document command opens.
  static QDate Today();

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  // Only the page shown carries formats: a page flip stays quick with decades of entries.
  void MarkShownPage();

  std::set<QDate> m_entryDays;
};

}  // namespace zemta
