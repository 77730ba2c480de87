#pragma once

#include "platform/text/cstring.h"

// Takes a CP932 path apart into drive, folder, name and extension ("\" and "/"
// both separate; a double-byte character is taken whole) and joins chosen parts.
// Nothing is looked up on disk.
class CPathSplitter {
 public:
  // The extension with its dot; "" when the name has no dot.
  virtual CString GetExtension(const CString& path);
  // Drive, folder and name: the path without its extension.
  virtual CString RemoveExtension(const CString& path);
  // The text with every double quote removed.
  virtual CString RemoveDoubleQuotes(CString text);
  // Name and extension.
  virtual CString GetFileName(const CString& path);
  // Drive and folder, with the folder's trailing separator.
  virtual CString GetDirectory(const CString& path);
  virtual ~CPathSplitter() = default;
};
