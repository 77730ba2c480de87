#include "app/history_command.h"

#include "app/history_dialog.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/native_path.h"
#include "platform/ui/frame_window.h"
#include "res/command_ids.h"

#include <QMenu>

#include <memory>

namespace {

void ShowHistory(CZemtaDoc& document, CZemtaView& editor, platform::ui::FrameWindow& frame) {
  // What the last save or delete asked to keep is in the lists.
  document.History().Wait();
  const QString entryPath = document.Path().empty() ? QString() : platform::ToNativePath(document.Path());
  auto* dialog = new zemta::HistoryDialog(entryPath, platform::ToNativePath(document.GetManuscriptFolder()),
                                          editor.EntryText(), &frame);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &zemta::HistoryDialog::Restore, &editor, &CZemtaView::ReplaceTextAsOneEdit);
  QObject::connect(dialog, &zemta::HistoryDialog::RestoreDeleted, &document,
                   [&document, dialog](const QString& path, const QByteArray& bytes) {
                     if (document.RestoreEntry(platform::FromNativePath(path), bytes.toStdString())) dialog->accept();
                   });
  dialog->show();
}

// The editor's own menu (undo, copy, paste...) with the history after it.
void ShowEditorMenu(CZemtaDoc& document, CZemtaView& editor, platform::ui::FrameWindow& frame, QPoint where) {
  const std::unique_ptr<QMenu> menu(editor.createStandardContextMenu(where));
  menu->addSeparator();
  const QAction* command = frame.FindMenuAction(ID_VIEW_HISTORY);
  QAction* history = menu->addAction(command ? command->text() : QString());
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
}
