#include "app/version_list.h"

#include "res/messages.h"

#include <QSignalBlocker>

namespace zemta {

namespace {

QString SignedChange(qsizetype change) {
  if (change == 0) return QStringLiteral("±0");
  return change > 0 ? QStringLiteral("+%1").arg(change) : QString::number(change);
}

}  // namespace

VersionList::VersionList(const QString& name) { setObjectName(name); }

void VersionList::Show(std::vector<EntryVersion> versions, const QString& none) {
  {
    // One change of the chosen row, once the list is whole.
    const QSignalBlocker quiet(this);
    clear();
    m_versions = std::move(versions);
    for (size_t index = 0; index < m_versions.size(); ++index) {
      const qsizetype older = index + 1 < m_versions.size() ? m_versions[index + 1].characters : 0;
      const qsizetype change = m_versions[index].characters - older;
      addItem(res::Message(res::MessageId::HistoryVersionRow).arg(VersionTimeText(m_versions[index]), SignedChange(change)));
    }
    if (m_versions.empty()) addItem(none);
    setCurrentRow(m_versions.empty() ? -1 : 0);
  }
  emit currentRowChanged(currentRow());
}

const EntryVersion* VersionList::Chosen() const {
  const int row = currentRow();
  return row >= 0 && static_cast<size_t>(row) < m_versions.size() ? &m_versions[static_cast<size_t>(row)] : nullptr;
}

QString VersionTimeText(const EntryVersion& version) {
  return version.time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

}  // namespace zemta
