// A program linked from the library of the classes without windows alone. The
// layering test reads the shared libraries it needs; it asks the folder browser
// so that the prompt seam's objects are linked in as well.
#include "util/shell_helper.h"

int main() { return CShellHelper().BrowseForFolder(nullptr).empty() ? 0 : 1; }
