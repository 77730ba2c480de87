#pragma once

#include "platform/io/file_io.h"
#include "platform/text/cstring.h"
#include "platform/text/ctime.h"

#include <functional>
#include <string>

// One diary entry file, named after its local date ("%Y%m%d.diary"): its date,
// its path, and the folder in which Create makes it. The text inside the file
// is the editor's business, never this class's.
class CDiaryEntry {
 public:
  // Moves the file to the trash (removes it where there is none) and empties the
  // path; raises platform::FileError, keeping the path, when that fails.
  virtual int Delete();
  // Local midnight of the entry's day; -1 when the name holds no valid date.
  virtual CTime GetTime() const;
  virtual CString GetPath() const;
  // The path's file name is the one Create gives the day it names: false for
  // any other name, also one whose first eight bytes read as a date.
  bool HasEntryName() const;
  // Stores the path and reads the date from the file name's first eight bytes.
  // By value: a folder scan hands over each path it made.
  virtual int SetPath(CString path);
  // Creates the file of that date in the folder when it is missing, never
  // touching an existing one: 0, or -1 when it could be neither opened nor made.
  virtual int Create(CTime time);
  // The same; a file it makes holds the bytes that newBytes gives, asked only
  // when the file is missing (empty bytes make an empty file).
  int Create(CTime time, const std::function<std::string()>& newBytes);
  virtual CString GetFolder() const;
  // Stores the folder with exactly one trailing backslash.
  virtual int SetFolder(const CString& folder);
  virtual ~CDiaryEntry() = default;

  // Why the last Create failed; None after one that succeeded.
  platform::FileErrorKind GetCreateError() const;

 private:
  CTime m_time;
  CString m_strPath;
  CString m_strFolder;
  platform::FileErrorKind m_createError = platform::FileErrorKind::None;
};
