#include "app/other_years_entries.h"

#include "app/zemta_doc.h"
#include "entries/entry_file.h"

#include <algorithm>
#include <ctime>

namespace zemta {

namespace {

QString FirstLineOf(const CString& path) {
  QString text;
  return zemta::EntryFile::ReadText(path, text).ok() ? zemta::EntryFile::FirstLine(text) : QString();
}

}  // namespace

std::vector<OtherYearEntry> FindOtherYearsEntries(const CZemtaDoc& document, QDate day) {
  std::vector<OtherYearEntry> found;
  std::tm local{};
  for (int index = 0; const CDiaryEntry* entry = document.GetEntry(index); ++index) {
    if (!entry->GetTime().GetLocalTm(local)) continue;
    if (local.tm_mon + 1 != day.month() || local.tm_mday != day.day() || local.tm_year + 1900 == day.year()) continue;
    found.push_back({QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), entry->GetPath(), QString()});
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.day > b.day; });
  for (OtherYearEntry& entry : found) entry.firstLine = FirstLineOf(entry.path);
  return found;
}

}  // namespace zemta
