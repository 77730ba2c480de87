#pragma once

#include "platform/text/cstring.h"

namespace platform::ui {

class TemplateDialog;

struct ChosenFile {
  CString pathName;  // the full path (CP932)
  CString fileName;  // its name and extension alone
};

// The file dialog for opening, with no owner, no default extension and no
// initial name; filter (UTF-8) in the form "description|patterns|...||".
// false when the user cancels.
bool AskFileToOpen(const char* filter, ChosenFile& chosen);

enum class FilePart { PathName, FileName };

// A dialog's browse button: reads every control into its member (a field that
// cannot be read stops here, so nothing typed is lost), asks for a file, puts
// the chosen part into member and shows every member again, on cancel too.
void BrowseFileIntoMember(TemplateDialog& dialog, const char* filter, FilePart part, CString& member);

}  // namespace platform::ui
