#include "util/shell_helper.h"

#include "platform/io/file_io.h"
#include "platform/io/file_links.h"
#include "platform/io/standard_folders.h"
#include "platform/prompt/folder_browser.h"
#include "platform/text/cp932.h"
#include "util/path_splitter.h"

#include <cstring>
#include <map>

namespace {

// The longest path a link call takes or gives, terminator included.
constexpr int kMaxPath = 260;

// The shell folder ids that have a counterpart here.
const std::map<int, platform::StandardFolder>& SpecialFolders() {
  using platform::StandardFolder;
  static const std::map<int, StandardFolder> folders = {
      {0x0000, StandardFolder::Desktop}, {0x0005, StandardFolder::Documents},    {0x000D, StandardFolder::Music},
      {0x000E, StandardFolder::Videos},  {0x0010, StandardFolder::Desktop},      {0x0014, StandardFolder::Fonts},
      {0x001A, StandardFolder::AppData}, {0x001C, StandardFolder::LocalAppData}, {0x0027, StandardFolder::Pictures},
      {0x0028, StandardFolder::Home},
  };
  return folders;
}

}  // namespace

CString CShellHelper::GetSpecialFolderPath(int nFolder) {
  const auto found = SpecialFolders().find(nFolder);
  return found == SpecialFolders().end() ? CString() : platform::StandardFolderPath(found->second);
}

int CShellHelper::ResolveShortcut(const CString& path, char* buffer, int size, ShortcutFindData* findData) {
  CString target;
  if (buffer == nullptr || size <= 0) return kShellInvalidArgument;
  if (!platform::ReadFileLink(platform::CutToLength(path, kMaxPath - 1), target)) return kShellFailed;
  const CString kept = platform::CutToLength(target, static_cast<size_t>(size - 1));
  std::memcpy(buffer, kept.c_str(), kept.size() + 1);
  if (findData != nullptr) {
    CPathSplitter splitter;
    findData->fileName = splitter.GetFileName(target);
    findData->isFolder = platform::FolderExists(target);
  }
  return kShellOk;
}

CString CShellHelper::GetShortcutTarget(CString path) {
  char buffer[kMaxPath] = {};
  ShortcutFindData findData;
  ResolveShortcut(path, buffer, kMaxPath, &findData);
  return CString(buffer);
}

int CShellHelper::CreateShortcut(const CString& path, const CString& target, const CString& /*description*/,
                                 const CString& arguments, const CString& /*workingFolder*/,
                                 const CString& /*iconPath*/, int /*nIconIndex*/, int /*nShowCommand*/) {
  if (!arguments.empty()) return kShellInvalidArgument;
  return platform::MakeFileLink(platform::CutToLength(path, kMaxPath - 1), target) ? kShellOk : kShellFailed;
}

CString CShellHelper::BrowseForFolder(platform::WindowHandle owner, const CString& startFolder) {
  return platform::BrowseForFolderPath(owner, "フォルダの参照", startFolder);
}
