#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// <windows.h> names GetTickCount GetCurrentTime by a function-like macro, which
// would rename the member below: a unit that needs both includes <windows.h>
// first, and the macro ends here.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

// A local date and time as a 64-bit count of seconds since 1970-01-01 00:00:00
// UTC; -1 stands for a time without a valid value.
class CTime {
 public:
  CTime() = default;
  explicit CTime(int64_t seconds) : m_seconds(seconds) {}

  // Local calendar fields with mktime's normalisation (out-of-range months and
  // days carry over, daylight saving decided by the library). Before 1970 or
  // after year 9999 gives -1.
  static CTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static CTime GetCurrentTime();

  int64_t GetTime() const { return m_seconds; }
  bool IsValid() const { return m_seconds != -1; }

  // Local calendar form; false for -1.
  bool GetLocalTm(std::tm& out) const;
  int GetYear() const;   // full year, 0 when invalid
  int GetMonth() const;  // 1..12, 0 when invalid
  int GetDay() const;    // 1..31, 0 when invalid

  // strftime in local time; -1 formats as "".
  std::string Format(const char* pattern) const;
  // The same for calendar fields already taken (GetLocalTm), so that several
  // texts of one time cost one conversion.
  static std::string Format(const std::tm& local, const char* pattern);

  bool operator==(const CTime& other) const = default;

 private:
  int64_t m_seconds = -1;
};
