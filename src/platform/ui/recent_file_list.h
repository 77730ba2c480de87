#pragma once

#include "platform/text/cstring.h"

#include <QString>

#include <functional>
#include <vector>

namespace platform::ui {

// The recent-file list: the most recently used paths first, kept in the
// per-user settings of the organisation and application it was made for.
// Settings that cannot be read give an empty list.
class RecentFileList {
 public:
  RecentFileList(const QString& organisation, const QString& application, int places);

  int Places() const;
  const std::vector<CString>& Paths() const;
  // Puts the path first; a path already listed moves up, the oldest drops off.
  void Add(const CString& path);
  void Remove(int index);
  // "&1 path" for the first place, "&2 ..." for the second.
  QString MenuText(int index) const;

  // Called after every change of the list (the frame rebuilds its menu).
  void SetChangeHandler(std::function<void()> handler);

 private:
  void Store() const;

  QString m_organisation;
  QString m_application;
  int m_places;
  std::vector<CString> m_paths;
  std::function<void()> m_changed;
};

}  // namespace platform::ui
