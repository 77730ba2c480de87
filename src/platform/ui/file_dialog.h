#pragma once

#include "platform/text/cstring.h"

namespace platform::ui {

class TemplateDialog;

struct ChosenFile {
  CString pathName;  // the full path (CP932)
  CString fileName;  // its name and extension alone
};

// The file dialog for opening, with no owner, no default extension and no
// initial name, showing startFolder (CP932; "" for the dialog's own choice)
// first; filter (UTF-8) in the form "description|patterns|...||". false when
// the user cancels.
bool AskFileToOpen(const char* filter, const CString& startFolder, ChosenFile& chosen);

enum class FilePart { PathName, FileName };
enum class FieldKind { File, Folder };

// Where a browse button's dialog starts for the path in its field (CP932): the
// folder of a file, the folder itself; a relative path is taken from base (""
// for the current folder). An empty field starts at base, or at the home
// folder without one.
CString BrowseStartFolder(const CString& fieldPath, FieldKind kind, const CString& base);

// A dialog's browse button: reads every control into its member (a field that
// cannot be read stops here, so nothing typed is lost), asks for a file
// starting where the member's path is (relative to base, as BrowseStartFolder
// has it), puts the chosen part into member and shows every member again, on
// cancel too.
void BrowseFileIntoMember(TemplateDialog& dialog, const char* filter, FilePart part, CString& member,
                          const CString& base);

}  // namespace platform::ui
