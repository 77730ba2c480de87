#include "app/entry_printer.h"

#include "app/zemta_view.h"
#include "entries/diary_entry.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/command_router.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/print_commands.h"
#include "res/messages.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <ctime>

namespace zemta {

namespace {

// Where a page's parts go, in the printer's pixels: the heading's band at the
// top, the page number's band at the foot, the entry's text between them.
struct PageLayout {
  QRectF paper;
  qreal band = 0;
  qreal bodyHeight = 0;
};

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString DateHeading(const std::tm& local) {
  // Qt numbers the days of the week from Monday (1) to Sunday (7).
  const int weekday = local.tm_wday == 0 ? 7 : local.tm_wday;
  return res::Message(res::MessageId::PrintedDate)
      .arg(QString::number(local.tm_year + 1900), TwoDigits(local.tm_mon + 1), TwoDigits(local.tm_mday),
           QLocale(QString::fromLatin1(res::kInterfaceLanguage)).dayName(weekday, QLocale::ShortFormat));
}

void DrawPage(QPainter& painter, const QTextDocument& body, const PageLayout& layout, int page, int pages,
              const QString& heading) {
  const qreal width = layout.paper.width();
  painter.drawText(QRectF(0, 0, width, layout.band), Qt::AlignLeft | Qt::AlignTop, heading);
  painter.drawText(QRectF(0, layout.paper.height() - layout.band, width, layout.band),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   res::Message(res::MessageId::PrintedPageNumber).arg(page + 1).arg(pages));
  painter.save();
  painter.translate(0, layout.band - page * layout.bodyHeight);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, page * layout.bodyHeight, width, layout.bodyHeight);
  context.palette.setColor(QPalette::Text, Qt::black);
  painter.setClipRect(context.clip);
  body.documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace

EntryPrinter::EntryPrinter(platform::ui::Document& document, CZemtaView& editor, platform::ui::FrameWindow& frame)
    : m_document(document), m_editor(editor), m_frame(frame) {
  // The states are asked for while the frame's children go, after this printer:
  // the document outlives the frame.
  platform::ui::AddPrintCommands(frame, {[&document] { return !document.Path().empty(); },
                                         [this](QPrinter& printer) { PrintPages(printer); }, &frame});
  QObject::connect(&document, &platform::ui::Document::PathAssigned, &frame.Router(),
                   &platform::ui::CommandRouter::RefreshSoon);
}

void EntryPrinter::PrintPages(QPrinter& printer) const {
  const QFont font = m_editor.BaseFont();
  QTextDocument body;
  body.documentLayout()->setPaintDevice(&printer);
  body.setDefaultFont(font);
  body.setDocumentMargin(0);
  QTextOption wrapping;
  wrapping.setWrapMode(m_editor.wordWrapMode());
  body.setDefaultTextOption(wrapping);
  body.setPlainText(m_editor.EntryText());

  PageLayout layout;
  layout.paper = QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  // One line of the font for the heading or the number, and one of space.
  layout.band = 2 * QFontMetricsF(font, &printer).lineSpacing();
  layout.bodyHeight = layout.paper.height() - 2 * layout.band;
  body.setPageSize(QSizeF(layout.paper.width(), layout.bodyHeight));

  QPainter painter;
  if (!painter.begin(&printer)) {
    platform::CurrentPrompts().ShowError(&m_frame, res::Message(res::MessageId::PrintFailed));
    return;
  }
  painter.setFont(font);
  const QString heading = Heading();
  const int pages = body.pageCount();
  for (int page = 0; page < pages; ++page) {
    if (page > 0) printer.newPage();
    DrawPage(painter, body, layout, page, pages, heading);
  }
}

QString EntryPrinter::Heading() const {
  CDiaryEntry entry;
  entry.SetPath(m_document.Path());
  std::tm local{};
  if (entry.GetTime().GetLocalTm(local)) return DateHeading(local);
  return QFileInfo(platform::ToNativePath(m_document.Path())).fileName();
}

}  // namespace zemta
