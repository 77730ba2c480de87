#pragma once

#include "platform/text/cstring.h"

#include <QStringList>

namespace platform {

// A folder of Zemta's own in the per-user cache that keeps only the newest
// files of one kind, each named by the time it was made, so that names sort by age.
class KeptFiles {
 public:
  // folderName: below the cache folder; suffix: ".log"; keep: how many stay.
  KeptFiles(const CString& folderName, const CString& suffix, int keep);

  // The folder's path, whether or not it is there yet; "" without a cache folder.
  CString Folder() const;
  // The path for a new file, no file of that name there yet, after the oldest
  // ones went so that keep files are left with it. The folder is made when it
  // can be; one that cannot is the new file's writer's failure to report.
  CString NewPath() const;

 private:
  // The kept files' names, in the order they were made.
  QStringList Names() const;
  // Removes all but the newest leave of them; the names of those still there.
  QStringList KeepNewest(int leave) const;

  CString m_folderName;
  CString m_suffix;
  int m_keep;
};

}  // namespace platform
