#include "app/zemta_view.h"

#include "app/long_line_folds.h"
#include "platform/io/file_io.h"
#include "platform/io/file_version.h"
#include "platform/io/native_path.h"
#include "platform/io/text_mode.h"
#include "platform/ui/document.h"
#include "res/messages.h"
#include "search/entry_text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <optional>
#include <string>

namespace {

std::string Unholdable(const platform::Cp932EncodeResult& result) {
  const QString line = QString::number(result.badLine);
  const QString character = res::CharacterName(result.badCharacter);
  if (result.leadByteBefore == 0) return res::Message(res::MessageId::LineUnholdable).arg(line, character).toStdString();
  return res::Message(res::MessageId::LeadBytePairs)
      .arg(line, character, QString::number(result.leadByteBefore, 16).toUpper())
      .toStdString();
}

// The bytes from the first end-of-file mark on: the editor shows the text before it only.
std::string AfterEndMark(const std::string& fileBytes) {
  const size_t mark = fileBytes.find('\x1A');
  return mark == std::string::npos ? std::string() : fileBytes.substr(mark);
}

// What the user should know about an entry that did load; "" for most.
QString LoadWarnings(const CString& path, bool dataAfterEndMark) {
  QStringList warnings;
  const QString name = platform::ToNativePath(path);
  if (dataAfterEndMark) warnings << res::Message(res::MessageId::DataAfterEndMark).arg(name);
  if (!platform::NameIsWritable(path)) warnings << res::Message(res::MessageId::NameNotSavable).arg(name);
  return warnings.join(u' ');
}

QString WhyNotLoaded(platform::FileErrorKind kind) {
  if (kind == platform::FileErrorKind::TooLarge) {
    return res::Message(res::MessageId::EntryTooLarge).arg(entry_text::kLargestEntry >> 20);
  }
  return res::FileErrorReason(kind);
}

}  // namespace

CZemtaView::CZemtaView(QWidget* parent) : PlainTextView(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CZemtaView::SaveEntryText(const CString& path) {
  const platform::Cp932EncodeResult encoded = platform::EncodeCp932(EntryText(), &m_forms);
  if (!encoded.ok) throw platform::FileError(path, platform::FileErrorKind::WriteFailed, Unholdable(encoded));
  // An editor line break is CR LF in the entry's text (the same LF -> CR LF step,
  // byte by byte: LF is never a trail byte), and text mode writes that LF as CR LF again.
  const std::string entryText = platform::TextModeEncode(encoded.bytes);
  const std::string fileBytes = platform::TextModeEncode(entryText) + m_afterEndMark;
  const platform::FileResult written = platform::WriteFileAtomic(path, fileBytes);
  if (!written.ok()) throw platform::FileError(path, written.error);
  const std::optional<platform::FileVersion> version = platform::VersionOf(path);
  m_fileStamp = version ? platform::FileStamp::Of(*version, fileBytes) : platform::FileStamp();
}

const platform::FileStamp& CZemtaView::EntryFileStamp() const { return m_fileStamp; }

QString CZemtaView::EntryText() const { return LongLineFolds::Text(*document()); }

void CZemtaView::SetTextAsEdit(const QString& text) {
  LongLineFolds::Show(*this, text);
  document()->setModified(true);
}

void CZemtaView::SelectEntryText(qsizetype position, qsizetype length) {
  // The file may have changed since it was searched: the place stays within the text.
  const QTextCursor found = LongLineFolds(*document()).Select(position, length);
  // The cursor at the start, which centring brings into view.
  QTextCursor cursor(document());
  cursor.setPosition(found.selectionEnd());
  cursor.setPosition(found.selectionStart(), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  centerCursor();
}

void CZemtaView::ClearEntryText() {
  m_afterEndMark.clear();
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
  data->setText(LongLineFolds::Text(textCursor()));
  return data;
}

// Paste, drop and the middle button.
void CZemtaView::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  InsertAsTyped(source->text());
}

void CZemtaView::InsertAsTyped(const QString& text) {
  QTextCursor cursor = textCursor();
  LongLineFolds::Insert(cursor, text);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void CZemtaView::ShowLoadStatus(const QString& text) {
  // What a load had to say stays until the next load, and no longer.
  if (text.isEmpty() && !m_statusFromLoad) return;
  ShowStatusMessage(text);
  m_statusFromLoad = !text.isEmpty();
}

void CZemtaView::ShowEntryStatus(const QString& text) { ShowStatusMessage(text); }

int CZemtaView::ReloadEntryText(const CString& path) {
  const QTextCursor before = textCursor();
  const int line = before.blockNumber();
  const int column = before.positionInBlock();
  if (LoadEntryText(path) != 0) return -1;
  const QTextBlock block = document()->findBlockByNumber(std::min(line, blockCount() - 1));
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + std::min(column, block.length() - 1));
  setTextCursor(cursor);
  return 0;
}

int CZemtaView::LoadEntryText(const CString& path) {
  platform::ui::Document* document = AttachedDocument();
  if (document && !document->AskToSave()) return -1;
  std::string bytes;
  platform::FileVersion version;
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, entry_text::kLargestEntry, &version);
  if (!read.ok()) {
    ShowLoadStatus(res::Message(res::MessageId::EntryNotLoaded).arg(platform::ToNativePath(path), WhyNotLoaded(read.error)));
    return -1;
  }
  platform::Cp932Forms forms;
  const QString text = platform::DecodeCp932(entry_text::EditorBytes(bytes), &forms);
  m_forms = std::move(forms);
  m_afterEndMark = AfterEndMark(bytes);
  m_fileStamp = platform::FileStamp::Of(version, bytes);
  LongLineFolds::Show(*this, text);
  ShowLoadStatus(LoadWarnings(path, !m_afterEndMark.empty()));
  return 0;
}
