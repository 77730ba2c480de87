#include "entries/diary_entry.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_targets.h"
#include "util/path_splitter.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace fuzz {

namespace {

constexpr const char* kName = "diary_entry_path";

// The dates of the names depend on the zone: one with daylight saving.
void UseFixedTimeZone() {
  static const bool done = [] {
    qputenv("TZ", QByteArray("Europe/Berlin"));
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
    return true;
  }();
  (void)done;
}

bool IsDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// A name that begins with a real date from 1970 on names that day.
void CheckDate(const CDiaryEntry& entry, const CString& path) {
  const CString name = CPathSplitter().GetFileName(path);
  if (name.size() < 8 || !IsDigits(std::string_view(name).substr(0, 8))) return;
  const int year = std::atoi(name.substr(0, 4).c_str());
  const int month = std::atoi(name.substr(4, 2).c_str());
  const int day = std::atoi(name.substr(6, 2).c_str());
  if (year < 1970 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return;
  Require(entry.GetTime().Format("%Y%m%d") == name.substr(0, 8), kName, "wrong date for " + Printable(path));
}

// The folder keeps its text up to the last character that is not a backslash,
// then exactly one backslash.
void CheckFolder(std::string_view input) {
  CDiaryEntry entry;
  entry.SetFolder(CString(input));
  const CString folder = entry.GetFolder();
  Require(!folder.empty() && folder.back() == '\\', kName, "folder without its backslash");
  Require(input.substr(0, folder.size() - 1) == std::string_view(folder).substr(0, folder.size() - 1), kName,
          "folder changed: " + Printable(input));
  const CString kept = folder.substr(0, folder.size() - 1);
  const size_t last = platform::FindLastChar(kept, '\\');
  Require(last == std::string::npos || last + 1 < kept.size(), kName, "two backslashes at the end: " + Printable(input));
}

}  // namespace

void RunDiaryEntryPath(std::string_view input) {
  UseFixedTimeZone();
  CDiaryEntry entry;
  const CString path(input);
  Require(entry.SetPath(path) == 0, kName, "SetPath failed");
  Require(entry.GetPath() == path, kName, "path not kept");
  Require(!entry.GetTime().IsValid() || !entry.GetTime().Format("%Y%m%d").empty(), kName, "valid time without a date");
  CheckDate(entry, path);
  CheckFolder(input);
}

}  // namespace fuzz
