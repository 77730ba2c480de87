#include "app/history_command.h"

#include "app/history_dialog.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/entry_file.h"
#include "history/entry_history.h"
#include "platform/io/native_path.h"
#include "platform/ui/command_target.h"
#include "platform/ui/frame_window.h"
#include "res/command_ids.h"

#include <QFileInfo>
#include <QMenu>

#include <memory>

namespace {

void ShowHistory(CZemtaDoc& document, CZemtaView& editor, platform::ui::FrameWindow& frame) {
  // What the last save asked to keep is in the list.
  document.History().Wait();
  const auto history = std::make_shared<zemta::EntryHistory>(platform::ToNativePath(document.Path()),
                                                             platform::ToNativePath(document.GetManuscriptFolder()));
  const auto textOf = [history](const zemta::EntryVersion& version) {
    return zemta::EntryFile::EditorText(history->Bytes(version).toStdString());
  };
  const QString fileName = QFileInfo(platform::ToNativePath(document.Path())).fileName();
  auto* dialog = new zemta::HistoryDialog(fileName, history->Versions(), textOf, editor.EntryText(), &frame);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &zemta::HistoryDialog::Restore, &editor, &CZemtaView::ReplaceTextAsOneEdit);
  dialog->show();
}

// The editor's own menu (undo, copy, paste...) with the history after it.
void ShowEditorMenu(CZemtaDoc& document, CZemtaView& editor, platform::ui::FrameWindow& frame, QPoint where) {
  const std::unique_ptr<QMenu> menu(editor.createStandardContextMenu(where));
  menu->addSeparator();
  const QAction* command = frame.FindMenuAction(ID_VIEW_HISTORY);
  QAction* history = menu->addAction(command ? command->text() : QString());
  history->setEnabled(!document.Path().empty());
  QObject::connect(history, &QAction::triggered, &frame,
                   [&document, &editor, &frame] { ShowHistory(document, editor, frame); });
  menu->exec(editor.viewport()->mapToGlobal(where));
}

}  // namespace

void AddHistoryCommand(CZemtaDoc& document, CZemtaView& editor, platform::ui::FrameWindow& frame) {
  frame.AddHandler(ID_VIEW_HISTORY, [&document, &editor, &frame] { ShowHistory(document, editor, frame); });
  editor.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&editor, &QWidget::customContextMenuRequested, &frame,
                   [&document, &editor, &frame](QPoint where) { ShowEditorMenu(document, editor, frame, where); });
  frame.AddUpdateHandler(ID_VIEW_HISTORY,
                         [&document](platform::ui::CommandState& state) { state.enabled = !document.Path().empty(); });
}
