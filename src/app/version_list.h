#pragma once

#include "history/entry_history.h"

#include <QListWidget>
#include <QString>

#include <vector>

namespace zemta {

// The kept versions of one entry, newest first, each with its date, time and
// the characters it gained or lost against the one before.
class VersionList : public QListWidget {
  Q_OBJECT

 public:
  explicit VersionList(const QString& name);

  // The versions in place of those shown, the newest chosen; without any, the
  // text given stands alone, and nothing is chosen.
  void Show(std::vector<EntryVersion> versions, const QString& none);
  // The chosen version; null when none is.
  const EntryVersion* Chosen() const;

 private:
  std::vector<EntryVersion> m_versions;
};

// A version's time as the history shows it.
QString VersionTimeText(const EntryVersion& version);

}  // namespace zemta
