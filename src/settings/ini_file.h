#pragma once

#include "platform/io/file_io.h"
#include "platform/text/cstring.h"

// One private profile (INI) file, "data.ini" beside the executable unless told
// otherwise. Every call reads or writes the file; no value is kept.
class CIniFile {
 public:
  CIniFile();

  virtual CString GetIniPath();
  // Only the path changes; the file is not touched.
  virtual void SetIniPath(const CString& path);
  // "" when the file, the section or the key is missing.
  virtual CString ReadValue(const CString& section, const CString& key);
  // Line breaks in value are removed, so the key stays one line. 0, or -1 when
  // the file could not be written (it then stays as it was).
  virtual int WriteValue(const CString& section, const CString& key, const CString& value);
  virtual ~CIniFile() = default;

  // Why the file could not be read; None when it was, or is not there at all.
  platform::FileErrorKind GetReadError() const;

 private:
  CString m_strIniPath;
};
