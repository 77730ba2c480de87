#include "entries/entry_file.h"

#include "platform/io/file_version.h"
#include "platform/io/text_mode.h"

#include <QStringView>

#include <string_view>

namespace zemta {

namespace {

// The bytes from the first end-of-file mark on: the editor shows the text before it only.
std::string AfterEndMark(const std::string& fileBytes) {
  const size_t mark = fileBytes.find('\x1A');
  return mark == std::string::npos ? std::string() : fileBytes.substr(mark);
}

// The length of the UTF-8 sequence at pos, or 0 when none starts there.
size_t Utf8SequenceLength(std::string_view bytes, size_t pos) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || pos + length > bytes.size()) return 0;
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto trail = static_cast<unsigned char>(bytes[pos + i]);
    if ((trail & 0xC0) != 0x80) return 0;
    value = (value << 6) | (trail & 0x3F);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

// CP932 text beyond ASCII is rarely valid UTF-8 too: the first byte that is
// not ends the walk.
bool IsUtf8BeyondAscii(std::string_view bytes) {
  bool beyondAscii = false;
  for (size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t length = Utf8SequenceLength(bytes, pos);
    if (length == 0) return false;
    beyondAscii = true;
    pos += length;
  }
  return beyondAscii;
}

}  // namespace

std::string EntryFile::EditorBytes(const std::string& fileBytes) {
  std::string text = platform::TextModeDecode(fileBytes);
  const bool lastLineOpen = !text.empty() && text.back() != '\n';
  // Most files hold no lone CR: a search by memchr spares them the byte walk.
  if (text.find('\r') != std::string::npos) std::erase(text, '\r');
  if (lastLineOpen) text += '\n';
  return text;
}

QString EntryFile::EditorText(const std::string& fileBytes) { return platform::DecodeCp932(EditorBytes(fileBytes)); }

QString EntryFile::FirstLine(const QString& text) {
  for (const QStringView line : QStringView(text).tokenize(u'\n')) {
    const QStringView trimmed = line.trimmed();
    if (!trimmed.isEmpty()) return trimmed.toString();
  }
  return QString();
}

platform::FileResult EntryFile::ReadText(const CString& path, QString& text, platform::FileVersion* version) {
  std::string bytes;
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, kLargestEntry, version);
  if (read.ok()) text = EditorText(bytes);
  return read;
}

platform::FileResult EntryFile::Read(const CString& path, QString& text) {
  std::string bytes;
  platform::FileVersion version;
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, kLargestEntry, &version);
  if (!read.ok()) return read;
  const std::string editorBytes = EditorBytes(bytes);
  platform::Cp932Forms forms;
  text = platform::DecodeCp932(editorBytes, &forms);
  m_forms = std::move(forms);
  m_afterEndMark = AfterEndMark(bytes);
  m_stamp = platform::FileStamp::Of(version, bytes);
  m_looksLikeUtf8 = IsUtf8BeyondAscii(editorBytes);
  return read;
}

platform::Cp932EncodeResult EntryFile::NewFileBytes(const QString& text) {
  platform::Cp932EncodeResult encoded = platform::EncodeCp932(text);
  if (encoded.ok) encoded.bytes = FileForm(encoded.bytes);
  return encoded;
}

// An editor line break is CR LF in the entry's text (the same LF -> CR LF step,
// byte by byte: LF is never a trail byte), and text mode writes that LF as CR LF again.
std::string EntryFile::FileForm(const std::string& encoded) {
  return platform::TextModeEncode(platform::TextModeEncode(encoded));
}

EntryFile::Written EntryFile::Write(const CString& path, const QString& text) {
  Written written;
  written.encoded = platform::EncodeCp932(text, &m_forms);
  if (!written.encoded.ok) return written;
  const std::string fileBytes = FileForm(written.encoded.bytes) + m_afterEndMark;
  // A file that Read would refuse is not written: the text would be saved
  // and never open again.
  if (static_cast<int64_t>(fileBytes.size()) > kLargestEntry) {
    written.file.error = platform::FileErrorKind::TooLarge;
    return written;
  }
  platform::FileVersion version;
  written.file = platform::WriteFileAtomic(path, fileBytes, &version);
  // The stamp of the file written, never of what the path names by now.
  if (written.file.ok()) m_stamp = platform::FileStamp::Of(version, fileBytes);
  return written;
}

void EntryFile::Forget() { *this = EntryFile(); }

const platform::FileStamp& EntryFile::Stamp() const { return m_stamp; }

bool EntryFile::HasDataAfterEndMark() const { return !m_afterEndMark.empty(); }

bool EntryFile::LooksLikeUtf8() const { return m_looksLikeUtf8; }

}  // namespace zemta
