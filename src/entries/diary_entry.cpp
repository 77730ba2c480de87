#include "entries/diary_entry.h"

#include "platform/io/file_io.h"
#include "platform/text/cp932.h"
#include "util/path_splitter.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr char kNameForm[] = "%Y%m%d.diary";

// The bytes from pos on, at most count of them, read like atoi (blanks, a sign,
// digits), by hand: a folder scan reads three numbers per entry.
int ReadNumber(const CString& text, size_t pos, size_t count) {
  const std::string_view bytes = std::string_view(text).substr(std::min(pos, text.size()), count);
  size_t i = 0;
  while (i < bytes.size() && platform::IsBlank(bytes[i])) ++i;
  const bool negative = i < bytes.size() && bytes[i] == '-';
  if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+')) ++i;
  int value = 0;
  for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) value = value * 10 + (bytes[i] - '0');
  return negative ? -value : value;
}

}  // namespace

int CDiaryEntry::Delete() {
  const platform::FileResult result = platform::RemoveFile(m_strPath);
  if (!result.ok()) throw platform::FileError(m_strPath, result.error);
  m_strPath.clear();
  return 0;
}

CTime CDiaryEntry::GetTime() const { return m_time; }

CString CDiaryEntry::GetPath() const { return m_strPath; }

bool CDiaryEntry::HasEntryName() const {
  return m_time.IsValid() && platform::EqualsNoCase(CPathSplitter().GetFileName(m_strPath), m_time.Format(kNameForm));
}

int CDiaryEntry::SetPath(CString path) {
  m_strPath = std::move(path);
  const CString name = CPathSplitter().GetFileName(m_strPath);
  m_time = CTime::FromLocal(ReadNumber(name, 0, 4), ReadNumber(name, 4, 2), ReadNumber(name, 6, 2));
  return 0;
}

int CDiaryEntry::Create(CTime time) { return Create(time, nullptr); }

int CDiaryEntry::Create(CTime time, const std::function<std::string()>& newBytes) {
  m_time = time;
  m_strPath = m_strFolder + time.Format(kNameForm);
  // Without a date the path is the folder itself; without a folder (an empty
  // manuscript folder) it would be the root of the drive.
  if (!time.IsValid()) m_createError = platform::FileErrorKind::NameNotWritable;
  else if (m_strFolder == "\\") m_createError = platform::FileErrorKind::FolderNotFound;
  else if (const std::string bytes = newBytes && !platform::FileExists(m_strPath) ? newBytes() : std::string();
           !bytes.empty())
    m_createError = platform::WriteFileAtomic(m_strPath, bytes).error;
  else m_createError = platform::CreateFileIfMissing(m_strPath).error;
  return m_createError == platform::FileErrorKind::None ? 0 : -1;
}

platform::FileErrorKind CDiaryEntry::GetCreateError() const { return m_createError; }

CString CDiaryEntry::GetFolder() const { return m_strFolder; }

int CDiaryEntry::SetFolder(const CString& folder) {
  // Walk whole characters: a trail byte 0x5C is not a backslash.
  size_t end = 0;
  for (size_t pos = 0; pos < folder.size(); pos += platform::CharLength(folder, pos)) {
    if (folder[pos] != '\\') end = pos + platform::CharLength(folder, pos);
  }
  m_strFolder = folder.substr(0, end) + "\\";
  return 0;
}
