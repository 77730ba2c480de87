#pragma once

#include "platform/ui/command_target.h"

#include <vector>

class QString;
class QWidget;

namespace platform::ui {

class Document;

// A view of the document/view framework, mixed into the widget that shows it.
class View : public CommandTarget {
 public:
  // widget is the widget this view is mixed into.
  explicit View(QWidget* widget);
  ~View() override;

  QWidget* Widget() const;
  Document* AttachedDocument() const;
  // The view whose widget is widget or holds it; null when there is none.
  static View* Containing(QWidget* widget);

  // This view, then its document: the route of the view's own context menu.
  std::vector<CommandTarget*> OwnRoute();
  // Runs a command along OwnRoute().
  bool RunOwnCommand(int id);

  // The initial update of the new-document and open flows.
  virtual void Prepare() {}
  // The document changed (what changed is the document's own hint); the default ignores it.
  virtual void OnUpdate(View* /*sender*/, int /*hint*/) {}
  // The document's modified flag was set, changed or not; the default ignores it.
  virtual void OnModifiedSet(bool /*modified*/) {}

 protected:
  // The commands' states may have changed (selection, undo history,
  // clipboard): the frame that holds the view refreshes them soon.
  void CommandStatesChanged();
  // The resting text of the message pane of the frame that holds the view;
  // nowhere when no frame does.
  void ShowStatusMessage(const QString& text);

 private:
  friend class Document;

  QWidget* m_widget;
  Document* m_document = nullptr;
};

}  // namespace platform::ui
