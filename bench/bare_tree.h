#pragma once

#include <string>
#include <vector>

class QTreeWidget;

// The plainest code that shows the entry tree: the folder's "*.diary" names
// read with readdir and sorted, the labels cut from the names, the items built
// away from the tree and handed over at once.
namespace bench {

std::vector<std::string> ListEntryNames(const std::string& folder);

// Replaces the tree's items: root "原稿", a month item per run of one month,
// a day item (its data the index of the name) per name; byYear: a year item
// per run of one year between the root and its months.
void FillBareTree(QTreeWidget& tree, const std::vector<std::string>& names, bool byYear = false);

}  // namespace bench
