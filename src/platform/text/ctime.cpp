#include "platform/text/ctime.h"

#include <locale.h>

#include <vector>

namespace {

constexpr int kLastYear = 9999;

bool ToLocalTm(int64_t seconds, std::tm& out) {
  const auto value = static_cast<std::time_t>(seconds);
#ifdef _WIN32
  return _localtime64_s(&out, &value) == 0;
#else
  return localtime_r(&value, &out) != nullptr;
#endif
}

// Formatting ignores the user's locale, as a program that never sets one would.
size_t FormatC(char* buffer, size_t size, const char* pattern, const std::tm& tm) {
#ifdef _WIN32
  static _locale_t c = _create_locale(LC_ALL, "C");
  return _strftime_l(buffer, size, pattern, &tm, c);
#else
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return strftime_l(buffer, size, pattern, &tm, c);
#endif
}

}  // namespace

CTime CTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
#ifdef _WIN32
  const int64_t seconds = _mktime64(&tm);
#else
  const int64_t seconds = mktime(&tm);
#endif
  if (seconds < 0 || tm.tm_year + 1900 > kLastYear) return CTime();
  return CTime(seconds);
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
  if (pattern == nullptr || *pattern == '\0' || !GetLocalTm(tm)) return std::string();
  // strftime answers 0 both for "too small" and for an empty result, so grow a few times.
  for (size_t size = 256; size <= 65536; size *= 4) {
    std::vector<char> buffer(size);
    const size_t length = FormatC(buffer.data(), buffer.size(), pattern, tm);
    if (length > 0) return std::string(buffer.data(), length);
  }
  return std::string();
}
