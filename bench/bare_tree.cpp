#include "bench/bare_tree.h"

#include <QTreeWidget>

#include <dirent.h>
#include <strings.h>

#include <algorithm>
#include <cstring>

namespace bench {

std::vector<std::string> ListEntryNames(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const size_t length = std::strlen(entry->d_name);
      if (length > 6 && ::strcasecmp(entry->d_name + length - 6, ".diary") == 0) names.emplace_back(entry->d_name, length);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void FillBareTree(QTreeWidget& tree, const std::vector<std::string>& names, bool byYear) {
  tree.clear();
  // As Zemta's: an empty folder shows no manuscript item.
  if (names.empty()) return;
  auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("原稿")));
  QTreeWidgetItem* year = nullptr;
  QTreeWidgetItem* month = nullptr;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const bool newYear = byYear && (year == nullptr || name.compare(0, 4, names[i - 1], 0, 4) != 0);
    if (newYear) year = new QTreeWidgetItem(root, QStringList(QString::fromLatin1(name.data(), 4) + u'年'));
    if (newYear || month == nullptr || name.compare(4, 2, names[i - 1], 4, 2) != 0)
      month = new QTreeWidgetItem(byYear ? year : root, QStringList(QString::fromLatin1(name.data() + 4, 2) + u'月'));
    auto* day = new QTreeWidgetItem(month, QStringList(QString::fromLatin1(name.data() + 6, 2) + u'日'));
    day->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  tree.addTopLevelItem(root);
  root->setExpanded(true);
  if (year != nullptr) year->setExpanded(true);
  if (month != nullptr) month->setExpanded(true);
}

}  // namespace bench
