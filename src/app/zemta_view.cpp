#include "app/zemta_view.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/io/text_mode.h"
#include "platform/ui/document.h"
#include "res/messages.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <string>

namespace {

// The entry's text in the editor's form: every line with its CR and LF bytes
// removed, each followed by one editor line break (the last line too, when the
// file does not end with one).
std::string EditorBytes(const std::string& fileBytes) {
  std::string text = platform::TextModeDecode(fileBytes);
  const bool lastLineOpen = !text.empty() && text.back() != '\n';
  // Most files hold no lone CR: a search by memchr spares them the byte walk.
  if (text.find('\r') != std::string::npos) std::erase(text, '\r');
  if (lastLineOpen) text += '\n';
  return text;
}

std::string Unholdable(const platform::Cp932EncodeResult& result) {
  return res::Message(res::MessageId::LineUnholdable)
      .arg(QString::number(result.badLine), res::CharacterName(result.badCharacter))
      .toStdString();
}

// A day's entry is a few pages: a file this large is something else, and the
// editor would stall on it and hold gigabytes.
constexpr int64_t kLargestEntry = 16 << 20;

bool IsTooLargeForAnEntry(const CString& path) { return platform::FileSize(path) > kLargestEntry; }

QString WhyNotLoaded(platform::FileErrorKind kind) {
  if (kind == platform::FileErrorKind::TooLarge) {
    return res::Message(res::MessageId::EntryTooLarge).arg(kLargestEntry >> 20);
  }
  return res::FileErrorReason(kind);
}

}  // namespace

CZemtaView::CZemtaView(QWidget* parent) : PlainTextView(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CZemtaView::SaveEntryText(const CString& path) {
  const platform::Cp932EncodeResult encoded = platform::EncodeCp932(toPlainText(), &m_forms);
  if (!encoded.ok) throw platform::FileError(path, platform::FileErrorKind::WriteFailed, Unholdable(encoded));
  // An editor line break is CR LF in the entry's text (the same LF -> CR LF step,
  // byte by byte: LF is never a trail byte), and text mode writes that LF as CR LF again.
  const std::string entryText = platform::TextModeEncode(encoded.bytes);
  const std::string fileBytes = platform::TextModeEncode(entryText);
  const platform::FileResult written = platform::WriteFileAtomic(path, fileBytes);
  if (!written.ok()) throw platform::FileError(path, written.error);
}

void CZemtaView::ClearEntryText() { SetTextQuietly(QString()); }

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
  const platform::FileResult read = IsTooLargeForAnEntry(path) ? platform::FileResult{platform::FileErrorKind::TooLarge}
                                                                 : platform::ReadWholeFile(path, bytes);
  if (!read.ok()) {
    ShowStatusMessage(res::Message(res::MessageId::EntryNotLoaded).arg(platform::ToNativePath(path), WhyNotLoaded(read.error)));
    return -1;
  }
  platform::Cp932Forms forms;
  const QString text = platform::DecodeCp932(EditorBytes(bytes), &forms);
  m_forms = std::move(forms);
  SetTextQuietly(text);
  return 0;
}
