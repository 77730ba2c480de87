#pragma once

#include "platform/io/file_io.h"
#include "platform/text/cstring.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemta {

// What a recovery copy holds: the unsaved text of an entry, which entry, what
// the text was based on and when it was taken.
struct RecoveryCopy {
  CString entryPath;       // "" for a text that had no file yet
  std::string loadedHash;  // FileStamp's hash of the bytes the entry was loaded from; "" for none
  QDateTime madeAt;
  QString text;
};

// The recovery copies in the per-user data folder ("recovery" in it), one file
// each, in a format of Zemta's own: never in the manuscript folder, never named
// like an entry. The running program that keeps a copy holds its lock.
class RecoveryStore {
 public:
  // The per-user data folder's "recovery".
  static QString DefaultFolder();

  explicit RecoveryStore(QString folder = DefaultFolder());

  // A name for a new copy, unused so far.
  QString NewCopyFile() const;
  // Writes the copy whole (UTF-8 text) in place of the one before; makes the folder when needed.
  platform::FileResult Write(const QString& file, const RecoveryCopy& copy) const;
  // Every copy's file, the oldest first.
  std::vector<QString> List() const;
  // The copy; nothing when the file is not a whole copy this store wrote
  // (cut short, empty, or another file under a copy's name).
  std::optional<RecoveryCopy> Read(const QString& file) const;
  void Remove(const QString& file) const;
  // Renames a file that is no whole copy out of the list, keeping its bytes:
  // it may still hold the user's words. Its name from now on (the old one
  // when it could not be renamed); "" when it is gone, as a copy its program
  // removed is.
  QString SetAside(const QString& file) const;
  // Removes every copy of the entry that no running program keeps.
  void RemoveCopiesOf(const CString& entryPath) const;
  // The copy's lock for this program; null while another running program
  // holds it (error None) or when it cannot be made (error why).
  std::unique_ptr<QLockFile> Lock(const QString& file, platform::FileErrorKind* error = nullptr) const;
  // The folder the copies are kept in.
  const QString& Folder() const;

 private:
  QString m_folder;
};

}  // namespace zemta
