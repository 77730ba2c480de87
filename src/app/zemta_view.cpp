#include "app/zemta_view.h"

#include "app/long_line_folds.h"
#include "entries/entry_file.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "res/messages.h"
#include "wording/wording.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <string>

namespace {

std::string Unholdable(const platform::Cp932EncodeResult& result) {
  const QString line = QString::number(result.badLine);
  const QString character = zemta::CharacterName(result.badCharacter);
  if (result.leadByteBefore == 0) return res::Message(res::MessageId::LineUnholdable).arg(line, character).toStdString();
  return res::Message(res::MessageId::LeadBytePairs)
      .arg(line, character, QString::number(result.leadByteBefore, 16).toUpper())
      .toStdString();
}

// What the user should know about an entry that did load; "" for most.
QString LoadWarnings(const CString& path, const zemta::EntryFile& file) {
  QStringList warnings;
  const QString name = platform::ToNativePath(path);
  if (file.LooksLikeUtf8()) warnings << res::Message(res::MessageId::EntryLooksLikeUtf8).arg(name);
  if (file.HasDataAfterEndMark()) warnings << res::Message(res::MessageId::DataAfterEndMark).arg(name);
  if (!platform::NameIsWritable(path)) warnings << res::Message(res::MessageId::NameNotSavable).arg(name);
  return warnings.join(u' ');
}

QString WhyNotLoaded(platform::FileErrorKind kind) {
  if (kind == platform::FileErrorKind::TooLarge) {
    return res::Message(res::MessageId::EntryTooLarge).arg(zemta::EntryFile::kLargestEntry >> 20);
  }
  return zemta::FileErrorReason(kind);
}

}  // namespace

CZemtaView::CZemtaView(QWidget* parent) : PlainTextView(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CZemtaView::SaveEntryText(const CString& path, zemta::EntryFile& file) {
  const zemta::EntryFile::Written written = file.Write(path, EntryText());
  if (!written.encoded.ok)
    throw platform::FileError(path, platform::FileErrorKind::WriteFailed, Unholdable(written.encoded));
  if (written.file.error == platform::FileErrorKind::TooLarge) {
    throw platform::FileError(
        path, written.file.error,
        res::Message(res::MessageId::EntryTooLargeToSave).arg(zemta::EntryFile::kLargestEntry >> 20).toStdString());
  }
  if (!written.file.ok()) throw platform::FileError(path, written.file.error);
}

QString CZemtaView::EntryText() const { return zemta::LongLineFolds::Text(*document()); }

void CZemtaView::SetTextAsEdit(const QString& text) {
  zemta::LongLineFolds::Show(*this, text);
  document()->setModified(true);
}

void CZemtaView::ReplaceTextAsOneEdit(const QString& text) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  zemta::LongLineFolds::Insert(cursor, text);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

void CZemtaView::SelectEntryText(qsizetype position, qsizetype length) {
  // The file may have changed since it was searched: the place stays within the text.
  const QTextCursor found = zemta::LongLineFolds(*document()).Select(position, length);
  // The cursor at the start, which centring brings into view.
  QTextCursor cursor(document());
  cursor.setPosition(found.selectionEnd());
  cursor.setPosition(found.selectionStart(), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  centerCursor();
}

void CZemtaView::ClearEntryText() {
  SetTextQuietly(QString());
}

// Enter goes in as the user's own line break, also beside a fold break.
void CZemtaView::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly() || !event->matches(QKeySequence::InsertParagraphSeparator)) {
    PlainTextView::keyPressEvent(event);
    return;
  }
  InsertAsTyped(QStringLiteral("\n"));
  event->accept();
}

// Copy, cut and drag: a folded line is the one line it is.
QMimeData* CZemtaView::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(zemta::LongLineFolds::Text(textCursor()));
  return data;
}

// Paste, drop and the middle button.
void CZemtaView::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  InsertAsTyped(source->text());
}

void CZemtaView::InsertAsTyped(const QString& text) {
  QTextCursor cursor = textCursor();
  zemta::LongLineFolds::Insert(cursor, text);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void CZemtaView::ShowLoadStatus(const QString& text) {
  // What was said of an entry stays until the next load, and no longer.
  if (text.isEmpty() && !m_statusOfEntry) return;
  ShowEntryStatus(text);
}

void CZemtaView::ShowEntryStatus(const QString& text) {
  ShowStatusMessage(text);
  m_statusOfEntry = !text.isEmpty();
}

int CZemtaView::ReloadEntryText(const CString& path, zemta::EntryFile& file) {
  const QTextCursor before = textCursor();
  const int line = before.blockNumber();
  const int column = before.positionInBlock();
  if (LoadEntryText(path, file) != 0) return -1;
  const QTextBlock block = document()->findBlockByNumber(std::min(line, blockCount() - 1));
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + std::min(column, block.length() - 1));
  setTextCursor(cursor);
  return 0;
}

int CZemtaView::LoadEntryText(const CString& path, zemta::EntryFile& file) {
  QString text;
  const platform::FileResult read = file.Read(path, text);
  if (!read.ok()) {
    ShowLoadStatus(res::Message(res::MessageId::EntryNotLoaded).arg(platform::ToNativePath(path), WhyNotLoaded(read.error)));
    return -1;
  }
  zemta::LongLineFolds::Show(*this, text);
  ShowLoadStatus(LoadWarnings(path, file));
  return 0;
}
