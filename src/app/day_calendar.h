#pragma once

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

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  // Only the page shown carries formats: a page flip stays quick with decades of entries.
  void MarkShownPage();

  std::set<QDate> m_entryDays;
};

}  // namespace zemta
