#include "platform/ui/view.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/command_router.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_window.h"

#include <QWidget>

namespace platform::ui {

View::View(QWidget* widget) : m_widget(widget) {}

View::~View() {
  if (m_document) m_document->DetachView(this);
}

QWidget* View::Widget() const { return m_widget; }

Document* View::AttachedDocument() const { return m_document; }

// A widget being destroyed is no longer its view: by then it is a plain QWidget
// to dynamic_cast.
View* View::Containing(QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (auto* view = dynamic_cast<View*>(widget)) return view;
  return nullptr;
}

std::vector<CommandTarget*> View::OwnRoute() {
  std::vector<CommandTarget*> route{this};
  if (m_document) route.push_back(m_document);
  return route;
}

bool View::RunOwnCommand(int id) { return CommandRouter::RunAlong(OwnRoute(), id); }

void View::CommandStatesChanged() {
  if (FrameWindow* frame = FrameWindow::Containing(m_widget)) frame->Router().RefreshSoon();
}

void View::ShowStatusMessage(const QString& text) {
  if (FrameWindow* frame = FrameWindow::Containing(m_widget)) frame->ShowStatusMessage(text);
}

}  // namespace platform::ui
