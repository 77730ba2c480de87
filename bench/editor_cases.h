#pragma once

#include <cstddef>
#include <vector>

namespace bench {

class FixtureFolder;

// "load" (read, decode, set the text, paint) at every size of loadSizes and
// "save" (take the text, CR CR LF, encode, replace the file) at every size of
// saveSizes: Zemta's editor against read + iconv + setPlainText and
// toPlainText + iconv + QSaveFile.
void RegisterEditorCases(FixtureFolder& fixtures, const std::vector<size_t>& loadSizes,
                         const std::vector<size_t>& saveSizes, int repetitions);

// Loads and saves the entry both ways; raises std::runtime_error when the
// editor texts or the written bytes differ.
void CheckSameTexts(FixtureFolder& fixtures, size_t bytes);

}  // namespace bench
