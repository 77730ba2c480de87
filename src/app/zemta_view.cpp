#include "app/zemta_view.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/io/text_mode.h"
#include "platform/ui/document.h"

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
  const QString character = QString::fromUcs4(&result.badCharacter, 1);
  return QStringLiteral("%1 行目の「%2」(U+%3) は CP932 で書けない文字です。何も書き込んでいません。")
      .arg(result.badLine)
      .arg(character, QStringLiteral("%1").arg(static_cast<uint>(result.badCharacter), 4, 16, QLatin1Char('0')).toUpper())
      .toStdString();
}

// A day's entry is a few pages: a file this large is something else, and the
// editor would stall on it and hold gigabytes.
bool IsTooLargeForAnEntry(const CString& path) {
  constexpr int64_t kLargestEntry = 16 << 20;
  return platform::FileSize(path) > kLargestEntry;
}

}  // namespace

CZemtaView::CZemtaView(QWidget* parent) : PlainTextView(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CZemtaView::SaveEntryText(const CString& path) {
  const platform::Cp932EncodeResult encoded = platform::EncodeCp932(toPlainText(), &m_forms);
  if (!encoded.ok) throw platform::FileError(path, Unholdable(encoded));
  // An editor line break is CR LF in the entry's text (the same LF -> CR LF step,
  // byte by byte: LF is never a trail byte), and text mode writes that LF as CR LF again.
  const std::string entryText = platform::TextModeEncode(encoded.bytes);
  const std::string fileBytes = platform::TextModeEncode(entryText);
  const platform::FileResult written = platform::WriteFileAtomic(path, fileBytes);
  if (!written.ok) throw platform::FileError(path, "書き込めませんでした: " + written.error);
}

int CZemtaView::LoadEntryText(const CString& path) {
  platform::ui::Document* document = AttachedDocument();
  if (document && !document->AskToSave()) return -1;
  std::string bytes;
  const platform::FileResult read = IsTooLargeForAnEntry(path)
                                        ? platform::FileResult{false, "16 MB を超えるファイルは日記として開きません"}
                                        : platform::ReadWholeFile(path, bytes);
  if (!read.ok) {
    ShowStatusMessage(QStringLiteral("%1 を読み込めませんでした: %2")
                          .arg(platform::ToNativePath(path), QString::fromUtf8(read.error)));
    return -1;
  }
  platform::Cp932Forms forms;
  const QString text = platform::DecodeCp932(EditorBytes(bytes), &forms);
  m_forms = std::move(forms);
  SetTextQuietly(text);
  return 0;
}
