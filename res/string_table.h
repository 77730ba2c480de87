#pragma once

#include "platform/text/cstring.h"

#include <QString>

namespace res {

// The string-table entry of the given id as UTF-8; nullptr when the table
// holds nothing under it.
const char* FindString(int id);

// The same entry for the user interface; "" when there is none.
QString FindUiString(int id);

// The same entry as CP932 text; "" when there is none.
CString LoadCp932String(int id);

}  // namespace res
