#include "app/entry_calendar_pane.h"

#include "app/day_calendar.h"
#include "app/other_years_entries.h"
#include "app/user_settings.h"
#include "app/zemta_doc.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/command_target.h"
#include "res/command_ids.h"
#include "res/messages.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

namespace zemta {

namespace {

using res::MessageId;

// The answers of the question whether to create a day's entry, in button order.
enum CreateAnswer { kCreate, kDoNotCreate };

QString DayText(QDate day) {
  return QLocale(QString::fromLatin1(res::kInterfaceLanguage)).toString(day, res::Message(MessageId::EntryHeadingDate));
}

CTime MidnightOf(QDate day) { return CTime::FromLocal(day.year(), day.month(), day.day()); }

}  // namespace

// Hidden at start: its calendar and list are made when it is first shown.
EntryCalendarPane::EntryCalendarPane(CZemtaDoc& document, QWidget* parent)
    : QWidget(parent), View(this), m_document(document) {
  setObjectName(QStringLiteral("entryCalendarPane"));
  hide();
}

void EntryCalendarPane::MakeContents() {
  m_calendar = new zemta::DayCalendar(this);
  m_otherYears = new QListWidget(this);
  m_otherYears->setObjectName(QStringLiteral("otherYearsList"));
  auto* heading = new QLabel(res::Message(MessageId::OtherYearsHeading), this);
  heading->setContentsMargins(4, 4, 4, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_calendar);
  layout->addWidget(heading);
  layout->addWidget(m_otherYears, 1);
  // F6 comes to the pane as to the tree and the editor.
  setFocusProxy(m_calendar);
  connect(m_calendar, &QCalendarWidget::clicked, this, &EntryCalendarPane::OnDayClicked);
  connect(m_otherYears, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { OpenOtherYear(m_otherYears->row(item)); });
  connect(m_otherYears, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenOtherYear(m_otherYears->row(item)); });
}

QWidget* EntryCalendarPane::ColumnUnder(QWidget* above) {
  auto* column = new QWidget(parentWidget());
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(above, 3);
  layout->addWidget(this, 2);
  return column;
}

void EntryCalendarPane::AddCommands(platform::ui::CommandTarget& commands) {
  // The check mark reads the choice, never the pane: the frame refreshes its
  // commands while the window's children are being destroyed.
  auto shown = std::make_shared<bool>(zemta::UserSettings().CalendarShown());
  SetShown(*shown);
  QPointer<EntryCalendarPane> guarded(this);
  commands.AddHandler(ID_VIEW_CALENDAR, [guarded, shown] {
    if (!guarded) return;
    *shown = !*shown;
    guarded->SetShown(*shown);
    zemta::UserSettings().SetCalendarShown(*shown);
  });
  commands.AddUpdateHandler(ID_VIEW_CALENDAR, [shown](platform::ui::CommandState& state) { state.checked = *shown; });
}

// A view of the document only while shown: hidden, it is told nothing and reads nothing.
void EntryCalendarPane::SetShown(bool shown) {
  if (shown && !m_calendar) MakeContents();
  setVisible(shown);
  FitSide(shown);
  if (!shown) {
    if (AttachedDocument()) m_document.DetachView(this);
    return;
  }
  if (!AttachedDocument()) m_document.AttachView(this);
  ShowAll();
}

// The splitter would widen the side only when its posted layout request
// comes, and leave it wide after: until then the calendar shows clipped. Before
// the window first shows, the splitter fits the side as it lays it out.
void EntryCalendarPane::FitSide(bool shown) {
  QWidget* side = parentWidget();
  auto* splitter = side ? qobject_cast<QSplitter*>(side->parentWidget()) : nullptr;
  if (!splitter || !splitter->isVisible()) return;
  const int before = side->width();
  splitter->refresh();
  if (shown) {
    m_sideWidthBefore = side->width() > before ? before : -1;
    m_sideWidthWidened = side->width();
    return;
  }
  if (m_sideWidthBefore < 0 || side->width() != m_sideWidthWidened) return;
  QList<int> sizes = splitter->sizes();
  sizes[1] += sizes[0] - m_sideWidthBefore;
  sizes[0] = m_sideWidthBefore;
  m_sideWidthBefore = -1;
  splitter->setSizes(sizes);
}

void EntryCalendarPane::Prepare() { ShowAll(); }

void EntryCalendarPane::OnUpdate(platform::ui::View*, int hint) {
  if (hint != platform::ui::Document::kHintCurrentFile) {
    ShowAll();
    return;
  }
  ShowOpenDay();
  ShowOtherYears();
}

void EntryCalendarPane::ShowAll() {
  m_calendar->SetEntryDays(m_document.GetEntryDays());
  ShowOpenDay();
  ShowOtherYears();
}

void EntryCalendarPane::ShowOpenDay() { m_calendar->setSelectedDate(CurrentDay()); }

void EntryCalendarPane::ShowOtherYears() {
  m_otherYears->clear();
  m_otherYearPaths.clear();
  for (OtherYearEntry& entry : FindOtherYearsEntries(m_document, CurrentDay())) {
    m_otherYears->addItem(res::Message(MessageId::OtherYearsItem).arg(DayText(entry.day), entry.firstLine));
    m_otherYearPaths.push_back(std::move(entry.path));
  }
}

QDate EntryCalendarPane::CurrentDay() const {
  CDiaryEntry entry;
  if (!m_document.Path().empty() && entry.SetPath(m_document.Path()) == 0) {
    const QDate day = DayCalendar::DayOf(entry.GetTime());
    if (day.isValid()) return day;
  }
  return DayCalendar::Today();
}

// Whatever the answers, the calendar ends on the day of the entry that is open.
void EntryCalendarPane::OnDayClicked(QDate day) {
  if (const CDiaryEntry* entry = m_document.FindEntryByTime(MidnightOf(day)))
    m_document.Open(entry->GetPath());
  else
    CreateDay(day);
  ShowOpenDay();
}

// Asked before the save question, so that No and Cancel leave everything as it was.
void EntryCalendarPane::CreateDay(QDate day) {
  const QStringList answers = {res::Message(MessageId::CalendarCreateYes), res::Message(MessageId::CalendarCreateNo)};
  const QString question = res::Message(MessageId::CalendarCreateQuestion).arg(DayText(day));
  if (platform::CurrentPrompts().AskChoice(window(), question, answers) != kCreate) return;
  if (m_document.AskToSave()) m_document.OpenEntryOfDay(MidnightOf(day));
}

void EntryCalendarPane::OpenOtherYear(int row) {
  if (row < 0 || row >= static_cast<int>(m_otherYearPaths.size())) return;
  // Once the click is over: opening refills the list whose item was clicked.
  QMetaObject::invokeMethod(
      this, [this, path = m_otherYearPaths[static_cast<size_t>(row)]] { m_document.Open(path); }, Qt::QueuedConnection);
}

}  // namespace zemta
