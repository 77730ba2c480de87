#pragma once

#include <cstddef>
#include <vector>

namespace bench {

class FixtureFolder;

// "load" (read, decode, set the text, paint) at every size of loadSizes and
// "save" (take the text, CR CR LF, encode, replace the file) at every size of
// saveSizes: Zemta's editor against read + iconv + setPlainText and
// toPlainText + iconv + QSaveFile.
// And "oneline" at oneLineBytes: Zemta's editor alone, on an entry of one line.
void RegisterEditorCases(FixtureFolder& fixtures, const std::vector<size_t>& loadSizes,
                         const std::vector<size_t>& saveSizes, size_t oneLineBytes, int repetitions);

// Loads and saves the entry both ways; raises std::runtime_error when the
// editor texts or the written bytes differ.
void CheckSameTexts(FixtureFolder& fixtures, size_t bytes);

// Loads the entry of one line and saves it with Zemta's editor; raises
// std::runtime_error when the written bytes are not the entry's.
void CheckOneLineKept(FixtureFolder& fixtures, size_t bytes);

}  // namespace bench
