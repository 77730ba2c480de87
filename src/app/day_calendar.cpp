#include "app/day_calendar.h"

#include <QPainter>
#include <QTextCharFormat>

namespace zemta {

namespace {

// A page shows six weeks: the days of the months before and after that it holds.
constexpr int kDaysShownAround = 14;

}  // namespace

DayCalendar::DayCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setFirstDayOfWeek(Qt::Sunday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(this, &QCalendarWidget::currentPageChanged, this, [this] { MarkShownPage(); });
}

void DayCalendar::SetEntryDays(std::set<QDate> days) {
  m_entryDays = std::move(days);
  MarkShownPage();
}

QDate DayCalendar::DayOf(const CTime& time) {
  std::tm local{};
  if (!time.GetLocalTm(local)) return QDate();
  return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

QDate DayCalendar::Today() { return DayOf(CTime::GetCurrentTime()); }

void DayCalendar::MarkShownPage() {
  setDateTextFormat(QDate(), QTextCharFormat());
  const QDate first(yearShown(), monthShown(), 1);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  const auto from = m_entryDays.lower_bound(first.addDays(-kDaysShownAround));
  const auto to = m_entryDays.upper_bound(first.addMonths(1).addDays(kDaysShownAround));
  for (auto day = from; day != to; ++day) setDateTextFormat(*day, bold);
}

void DayCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != Today()) return;
  painter->save();
  painter->setPen(QPen(palette().color(QPalette::Text), 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(rect.adjusted(1, 1, -1, -1));
  painter->restore();
}

}  // namespace zemta
