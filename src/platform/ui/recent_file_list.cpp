/*
 * Keeps an ordered list of paths in memory and mirrors it to QSettings as numbered entries. The
 * constructor reads the entries once; afterwards Add and Remove change the vector and call Store,
 * which rewrites the places and then calls the change handler. Paths are held in converted form
 * and turned back into native form for the settings and the menu texts.
 */
#include "platform/ui/recent_file_list.h"

#include "platform/io/native_path.h"

#include <QSettings>

#include <algorithm>

namespace platform::ui {

namespace {

constexpr char kGroup[] = "Recent File List";

QString Key(int index) { return QStringLiteral("File%1").arg(index + 1); }

}  // namespace

RecentFileList::RecentFileList(const QString& organisation, const QString& application, int places)
    : m_organisation(organisation), m_application(application), m_places(places) {
  QSettings settings(m_organisation, m_application);
  settings.beginGroup(kGroup);
  for (int i = 0; i < m_places; ++i) {
    const QString path = settings.value(Key(i)).toString();
    // Empty places are skipped and later ones close up: with only File1 and File3 filled, their
    // paths get indexes 0 and 1.
    if (!path.isEmpty()) m_paths.push_back(FromNativePath(path));
  }
}

int RecentFileList::Places() const { return m_places; }

const std::vector<CString>& RecentFileList::Paths() const { return m_paths; }

void RecentFileList::Add(const CString& path) {
  // Erasing first prevents duplicates: adding B to A, B, C gives B, A, C.
  std::erase(m_paths, path);
  m_paths.insert(m_paths.begin(), path);
  if (static_cast<int>(m_paths.size()) > m_places) m_paths.resize(static_cast<size_t>(m_places));
  Store();
}

void RecentFileList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(m_paths.size())) return;
  m_paths.erase(m_paths.begin() + index);
  Store();
}

QString RecentFileList::MenuText(int index) const {
  return QStringLiteral("&%1 %2").arg(index + 1).arg(ToNativePath(m_paths.at(static_cast<size_t>(index))));
}

void RecentFileList::SetChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

void RecentFileList::Store() const {
  QSettings settings(m_organisation, m_application);
  settings.beginGroup(kGroup);
  // Runs over all the places, not just the paths held, so that entries left from a longer list are
  // removed.
  for (int i = 0; i < m_places; ++i) {
    if (i < static_cast<int>(m_paths.size()))
      settings.setValue(Key(i), ToNativePath(m_paths[static_cast<size_t>(i)]));
    else
      settings.remove(Key(i));
  }
  if (m_changed) m_changed();
}

}  // namespace platform::ui
