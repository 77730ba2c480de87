#pragma once

#include "platform/text/cstring.h"
#include "platform/prompt/window_handle.h"

// What ResolveShortcut tells of a link's target.
struct ShortcutFindData {
  CString fileName;  // the target's name without its folder
  bool isFolder = false;
};

// Results of the shell operations: 0 for success, negative for failure.
inline constexpr int kShellOk = 0;
inline constexpr int kShellFailed = static_cast<int>(0x80004005u);
inline constexpr int kShellInvalidArgument = static_cast<int>(0x80070057u);

// The shell's folder browser, special folders and links. A link stands for a
// shortcut file: a symbolic link here, the shell's shortcut file on Windows.
class CShellHelper {
 public:
  // The path of the special folder with that shell id; "" when there is none.
  virtual CString GetSpecialFolderPath(int nFolder);
  // The link's target into buffer (at most size - 1 bytes and a terminator) and
  // findData; kShellOk, or a negative result when path is no link.
  virtual int ResolveShortcut(const CString& path, char* buffer, int size, ShortcutFindData* findData);
  // The link's target; "" on any failure.
  virtual CString GetShortcutTarget(CString path);
  // Makes path a link to target. A link carries no arguments: any are refused.
  // The description, working folder, icon and show command have no place in it.
  virtual int CreateShortcut(const CString& path, const CString& target, const CString& description,
                             const CString& arguments, const CString& workingFolder, const CString& iconPath,
                             int nIconIndex, int nShowCommand);
  // The chosen folder's path; "" when the user cancels. The browser shows
  // startFolder first, when one is given.
  virtual CString BrowseForFolder(platform::WindowHandle owner, const CString& startFolder = CString());
  virtual ~CShellHelper() = default;
};
