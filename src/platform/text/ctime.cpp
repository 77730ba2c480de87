#include "platform/text/ctime.h"

#include "platform/text/zone_offset_memo.h"

#include <locale.h>

#include <vector>

namespace {

constexpr int kLastYear = 9999;

#ifdef _WIN32

// The runtime converts only 1970 to the year 3000. The calendar repeats every
// 400 years to the weekday, and its zone rules do every year, so a time outside
// is converted as the same moment that many years nearer.
constexpr int64_t kFourHundredYears = int64_t{146097} * 86400;
constexpr int64_t kRuntimeLast = int64_t{32503679999};  // 3000-12-31 23:59:59 UTC

bool ToLocalTm(int64_t seconds, std::tm& out) {
  int64_t cycles = 0;
  if (seconds < 0) cycles = -((kFourHundredYears - 1 - seconds) / kFourHundredYears);
  if (seconds > kRuntimeLast) cycles = (seconds - kRuntimeLast + kFourHundredYears - 1) / kFourHundredYears;
  const __time64_t value = seconds - cycles * kFourHundredYears;
  if (_localtime64_s(&out, &value) != 0) return false;
  out.tm_year += static_cast<int>(cycles * 400);
  return true;
}

// Formatting ignores the user's locale. The msvcrt runtime of MinGW has no
// _strftime_l; plain strftime is the same here, where Qt leaves the program in
// the "C" locale (it sets the user's on Unix only).
size_t FormatC(char* buffer, size_t size, const char* pattern, const std::tm& tm) {
  return strftime(buffer, size, pattern, &tm);
}

#else

bool ToLocalTm(int64_t seconds, std::tm& out) {
  const auto value = static_cast<std::time_t>(seconds);
  return localtime_r(&value, &out) != nullptr;
}

// Formatting ignores the user's locale, as a program that never sets one would.
size_t FormatC(char* buffer, size_t size, const char* pattern, const std::tm& tm) {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return strftime_l(buffer, size, pattern, &tm, c);
}

#endif

// Days from 1970-01-01 to the first of the month, months carried over into years.
int64_t DaysToMonth(int64_t year, int64_t month) {
  year += (month >= 1 ? month - 1 : month - 12) / 12;
  month = (month % 12 + 11) % 12 + 1;
  const int64_t shifted = month <= 2 ? year - 1 : year;
  const int64_t era = (shifted >= 0 ? shifted : shifted - 399) / 400;
  const int64_t yearOfEra = shifted - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

// Local calendar fields as seconds of a clock without a time zone.
int64_t LocalSeconds(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second) {
  return (DaysToMonth(year, month) + day - 1) * 86400 + hour * 3600 + minute * 60 + second;
}

// How far local time is ahead of UTC at the time.
bool OffsetAt(int64_t seconds, int64_t& offset) {
  ZoneOffsetMemo* memo = ZoneOffsetMemo::Current();
  if (memo && memo->Find(seconds, offset)) return true;
  std::tm tm{};
  if (!ToLocalTm(seconds, tm)) return false;
  offset = LocalSeconds(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec) - seconds;
  if (memo) memo->Remember(seconds, offset);
  return true;
}

#ifdef _WIN32

// The runtime's _mktime64 ends at the year 3000 and settles a skipped hour
// backwards. This settles it as glibc's mktime does, from the offsets in force
// before and after a change: the reading of the earlier offset where it fits
// (a skipped hour moved on, the first of a repeated hour), else the later one.
int64_t UtcAcrossChange(int64_t local, int64_t before, int64_t after) {
  int64_t offset = 0;
  if (OffsetAt(local - before, offset) && offset == before) return local - before;
  if (OffsetAt(local - after, offset) && offset == after) return local - after;
  return local - before;
}

#else

int64_t Mktime(int year, int month, int day, int hour, int minute, int second, int& normalisedYear) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  const int64_t seconds = mktime(&tm);
  normalisedYear = tm.tm_year + 1900;
  return seconds;
}

#endif

// The time, or none before 1970 or after the last year.
CTime InRange(int64_t seconds, int64_t local) {
  static const int64_t kYearAfterLast = LocalSeconds(kLastYear + 1, 1, 1, 0, 0, 0);
  if (seconds < 0 || local >= kYearAfterLast) return CTime();
  return CTime(seconds);
}

}  // namespace

CTime CTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  // Where the offset is the same two days either side, the time is neither
  // skipped nor repeated and mktime's answer is local minus offset. That spares
  // mktime's time-zone set-up on every call, which reads the zone file again
  // when TZ is unset: a folder scan makes one time per entry.
  const int64_t local = LocalSeconds(year, month, day, hour, minute, second);
  int64_t before = 0;
  int64_t after = 0;
  const bool offsetsKnown = OffsetAt(local - 2 * 86400, before) && OffsetAt(local + 2 * 86400, after);
#ifdef _WIN32
  if (!offsetsKnown) return CTime();
  return InRange(before == after ? local - before : UtcAcrossChange(local, before, after), local);
#else
  if (offsetsKnown && before == after) return InRange(local - before, local);
  int normalisedYear = 0;
  const int64_t seconds = Mktime(year, month, day, hour, minute, second, normalisedYear);
  if (seconds < 0 || normalisedYear > kLastYear) return CTime();
  return CTime(seconds);
#endif
}

CTime CTime::GetCurrentTime() { return CTime(static_cast<int64_t>(std::time(nullptr))); }

bool CTime::GetLocalTm(std::tm& out) const { return m_seconds >= 0 && ToLocalTm(m_seconds, out); }

int CTime::GetYear() const {
  std::tm tm{};
  return GetLocalTm(tm) ? tm.tm_year + 1900 : 0;
}

int CTime::GetMonth() const {
  std::tm tm{};
  return GetLocalTm(tm) ? tm.tm_mon + 1 : 0;
}

int CTime::GetDay() const {
  std::tm tm{};
  return GetLocalTm(tm) ? tm.tm_mday : 0;
}

std::string CTime::Format(const char* pattern) const {
  std::tm tm{};
  if (!GetLocalTm(tm)) return std::string();
  return Format(tm, pattern);
}

std::string CTime::Format(const std::tm& local, const char* pattern) {
  if (pattern == nullptr || *pattern == '\0') return std::string();
  // strftime answers 0 both for "too small" and for an empty result, so grow a
  // few times; the first try needs no allocation.
  char small[256];
  std::vector<char> large;
  for (size_t size = sizeof small; size <= 65536; size *= 4) {
    if (size > sizeof small) large.resize(size);
    char* buffer = size > sizeof small ? large.data() : small;
    const size_t length = FormatC(buffer, size, pattern, local);
    if (length > 0) return std::string(buffer, length);
  }
  return std::string();
}
