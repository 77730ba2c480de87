#include "app/zemta_view.h"

#include "app/recovery_store.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/io/text_mode.h"
#include "platform/ui/document.h"
#include "res/messages.h"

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
  std::string fileBytes = platform::TextModeEncode(entryText);
  const platform::FileResult written = platform::WriteFileAtomic(path, fileBytes);
  if (!written.ok()) throw platform::FileError(path, written.error);
  RememberFileBytes(std::move(fileBytes));
}

void CZemtaView::ClearEntryText() {
  SetTextQuietly(QString());
  m_loadedHash = {};
}

std::string CZemtaView::LoadedHash() const { return m_loadedHash.valid() ? m_loadedHash.get() : std::string(); }

// Beside the editor's own work: a megabyte costs milliseconds that neither a
// load nor a save should wait for.
void CZemtaView::RememberFileBytes(std::string bytes) {
  m_loadedHash = std::async(std::launch::async, [bytes = std::move(bytes)] { return CRecoveryStore::HashOf(bytes); });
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
  RememberFileBytes(std::move(bytes));
  SetTextQuietly(text);
  return 0;
}
