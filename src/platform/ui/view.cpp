#include "platform/ui/view.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/command_router.h"
#include "platform/ui/document.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {

// The widget property that leads from a widget back to its view.
constexpr char kViewProperty[] = "platform.ui.view";

}  // namespace

View::View(QWidget* widget) : m_widget(widget) {
  widget->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(this)));
}

View::~View() {
  CommandRouter::ForgetView(this);
  if (m_document) m_document->DetachView(this);
  m_widget->setProperty(kViewProperty, QVariant());
}

QWidget* View::Widget() const { return m_widget; }

Document* View::AttachedDocument() const { return m_document; }

View* View::Containing(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant value = widget->property(kViewProperty);
    if (value.isValid()) return static_cast<View*>(value.value<void*>());
  }
  return nullptr;
}

std::vector<CommandTarget*> View::OwnRoute() {
  std::vector<CommandTarget*> route{this};
  if (m_document) route.push_back(m_document);
  return route;
}

bool View::RunOwnCommand(int id) { return CommandRouter::RunAlong(OwnRoute(), id); }

void View::AddPrintCommands() {
  AddHandler(kCommandPrint, [this] {
    QPrinter printer;
    QPrintDialog dialog(&printer, m_widget);
    if (dialog.exec() == QDialog::Accepted) PrintPages(printer);
  });
  AddHandler(kCommandPrintDirect, [this] {
    QPrinter printer;
    PrintPages(printer);
  });
  AddHandler(kCommandPrintPreview, [this] {
    QPrintPreviewDialog dialog(m_widget);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [this](QPrinter* printer) { PrintPages(*printer); });
    dialog.exec();
  });
}

void View::PrintPages(QPrinter& printer) {
  QPainter painter;
  painter.begin(&printer);
  painter.end();
}

}  // namespace platform::ui
