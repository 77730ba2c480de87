#include "search/entry_text.h"

#include "platform/io/text_mode.h"
#include "platform/text/cp932_codec.h"

namespace entry_text {

std::string EditorBytes(const std::string& fileBytes) {
  std::string text = platform::TextModeDecode(fileBytes);
  const bool lastLineOpen = !text.empty() && text.back() != '\n';
  // Most files hold no lone CR: a search by memchr spares them the byte walk.
  if (text.find('\r') != std::string::npos) std::erase(text, '\r');
  if (lastLineOpen) text += '\n';
  return text;
}

platform::FileResult ReadEditorText(const CString& path, QString& text, platform::FileVersion* version) {
  std::string bytes;
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, kLargestEntry, version);
  if (read.ok()) text = platform::DecodeCp932(EditorBytes(bytes));
  return read;
}

}  // namespace entry_text
