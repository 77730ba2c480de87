#pragma once

#include "platform/text/cstring.h"

#include <QDate>
#include <QString>

#include <vector>

class CZemtaDoc;

namespace zemta {

// An entry of the same month and day as another one, in another year.
struct OtherYearEntry {
  QDate day;
  CString path;
  // The entry's first line that holds text; empty when it has none or cannot be read.
  QString firstLine;
};

// The listed entries of the day's month and day in every year but the day's
// own, newest first. Only their files are read, so it stays cheap beside the
// whole list; 29 February finds only the other leap years.
std::vector<OtherYearEntry> FindOtherYearsEntries(const CZemtaDoc& document, QDate day);

}  // namespace zemta
