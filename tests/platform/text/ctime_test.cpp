#include "platform/text/ctime.h"
#include "platform/text/zone_offset_memo.h"
#include "tests/support/environment.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using testsupport::SetTimeZone;

struct Date {
  int year, month, day;
};

// Fields as given, and the calendar date mktime normalises them to (or none).
struct Normalisation {
  Date given;
  bool valid;
  Date expected;
};

class CTimeZoneTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { SetTimeZone(GetParam()); }
};

TEST_P(CTimeZoneTest, FromLocalNormalisesAsMktime) {
  const std::vector<Normalisation> cases = {
      {{2002, 9, 16}, true, {2002, 9, 16}},
      {{2002, 13, 1}, true, {2003, 1, 1}},
      {{2002, 3, 0}, true, {2002, 2, 28}},
      {{2004, 3, 0}, true, {2004, 2, 29}},
      {{2002, 0, 5}, true, {2001, 12, 5}},
      {{2002, 1, 32}, true, {2002, 2, 1}},
      {{2040, 6, 1}, true, {2040, 6, 1}},
      {{2500, 12, 31}, true, {2500, 12, 31}},
      {{2100, 2, 29}, true, {2100, 3, 1}},
      {{3000, 12, 31}, true, {3000, 12, 31}},
      {{3001, 1, 1}, true, {3001, 1, 1}},
      {{4000, 2, 29}, true, {4000, 2, 29}},
      {{9999, 12, 31}, true, {9999, 12, 31}},
      {{9999, 13, 1}, false, {}},
      {{10000, 1, 1}, false, {}},
      {{1960, 1, 1}, false, {}},
      {{1969, 12, 31}, false, {}},
      {{0, 0, 0}, false, {}},
  };
  for (const Normalisation& c : cases) {
    const CTime time = CTime::FromLocal(c.given.year, c.given.month, c.given.day);
    const std::string label = std::to_string(c.given.year) + "-" + std::to_string(c.given.month) + "-" +
                              std::to_string(c.given.day) + " in " + GetParam();
    ASSERT_EQ(time.IsValid(), c.valid) << label;
    if (!c.valid) {
      EXPECT_EQ(time.GetTime(), -1) << label;
      continue;
    }
    EXPECT_EQ(time.GetYear(), c.expected.year) << label;
    EXPECT_EQ(time.GetMonth(), c.expected.month) << label;
    EXPECT_EQ(time.GetDay(), c.expected.day) << label;
    EXPECT_EQ(time.Format("%H:%M:%S"), "00:00:00") << label;
  }
}

// Minutes from the start of its year to the local reading of the time.
int LocalMinuteOfYear(int64_t seconds) {
  std::tm tm{};
  if (!CTime(seconds).GetLocalTm(tm)) return -1;
  return (tm.tm_yday * 24 + tm.tm_hour) * 60 + tm.tm_min;
}

// glibc's mktime by its outcome, which holds on any runtime: the time reads
// back as given, or, where the clock skips the given hour, an hour on (the
// clock jumped two hours in the hour before). Of a repeated hour glibc takes
// one reading or the other by what it converted last.
void ExpectMktimeReading(int64_t seconds, int givenMinute) {
  const int read = LocalMinuteOfYear(seconds);
  const int hourBefore = LocalMinuteOfYear(seconds - 3600);
  if (read == givenMinute + 60) {
    EXPECT_EQ(read - hourBefore, 120) << "moved on although the hour exists";
  } else {
    EXPECT_EQ(read, givenMinute);
  }
}

// Every half hour of a year, the hours that daylight saving skips or repeats
// included; the days walked forward and back, so that remembered offsets are
// asked for again from either side.
void ExpectAgreementWithMktimeThroughTheYear(const char* zone) {
  for (int step = 0; step < 2 * 365; ++step) {
    const int day = step < 365 ? step + 1 : 2 * 365 - step;
    for (int minute = 0; minute < 24 * 60; minute += 30) {
      const int64_t seconds = CTime::FromLocal(2002, 1, day, 0, minute).GetTime();
      SCOPED_TRACE(testing::Message() << "day " << day << " minute " << minute << " in " << zone);
      ExpectMktimeReading(seconds, (day - 1) * 24 * 60 + minute);
#ifndef _WIN32
      // The Windows runtime's own mktime moves a skipped hour backwards.
      std::tm tm{};
      tm.tm_year = 2002 - 1900;
      tm.tm_mday = day;
      tm.tm_min = minute;
      tm.tm_isdst = -1;
      ASSERT_EQ(seconds, mktime(&tm));
#endif
    }
  }
}

TEST_P(CTimeZoneTest, FromLocalAgreesWithMktimeThroughTheYear) {
  ExpectAgreementWithMktimeThroughTheYear(GetParam());
  const ZoneOffsetMemo outer;
  ExpectAgreementWithMktimeThroughTheYear(GetParam());
  {
    const ZoneOffsetMemo inner;
    ExpectAgreementWithMktimeThroughTheYear(GetParam());
  }
  EXPECT_EQ(ZoneOffsetMemo::Current(), &outer);
}

TEST_P(CTimeZoneTest, FormatUsesLocalTimeAndTheCLocale) {
  const CTime time = CTime::FromLocal(2002, 9, 16, 13, 5, 9);
  EXPECT_EQ(time.Format("%Y%m%d.diary"), "20020916.diary");
  EXPECT_EQ(time.Format("%Y/%m/%d %H:%M:%S"), "2002/09/16 13:05:09");
  EXPECT_EQ(time.Format("%a %b"), "Mon Sep");
  EXPECT_EQ(time.Format("\x94\x4E%Y"), "\x94\x4E" "2002");  // CP932 bytes in the pattern stay as they are
  EXPECT_EQ(CTime::FromLocal(2002, 9, 16), CTime::FromLocal(2002, 8, 47));
}

TEST_P(CTimeZoneTest, InvalidTimeFormatsAsEmptyText) {
  const CTime none;
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.Format("%Y%m%d.diary"), "");
  EXPECT_EQ(none.GetYear(), 0);
  EXPECT_EQ(none.GetMonth(), 0);
  EXPECT_EQ(none.GetDay(), 0);
  std::tm tm{};
  EXPECT_FALSE(none.GetLocalTm(tm));
  EXPECT_EQ(CTime::FromLocal(1960, 1, 1).Format("%Y"), "");
}

TEST_P(CTimeZoneTest, LongFormatsAreNotCut) {
  const CTime time = CTime::FromLocal(2002, 9, 16);
  const std::string pattern(1000, 'x');
  EXPECT_EQ(time.Format((pattern + "%Y").c_str()), pattern + "2002");
  EXPECT_EQ(time.Format(""), "");
}

INSTANTIATE_TEST_SUITE_P(Zones, CTimeZoneTest, testing::Values("UTC0", "JST-9", "EST5EDT,M4.1.0,M10.5.0", "CET-1CEST,M3.5.0,M10.5.0/3"));

TEST(CTimeTest, DaylightSavingIsDecidedByTheLibrary) {
  SetTimeZone("EST5EDT,M4.1.0,M10.5.0");  // the rules of 2002, needing no zone database
  // Midnight in summer (EDT, UTC-4) and in winter (EST, UTC-5).
  EXPECT_EQ(CTime::FromLocal(2002, 7, 1).GetTime(), 1025496000);
  EXPECT_EQ(CTime::FromLocal(2002, 1, 1).GetTime(), 1009861200);
  // 02:30 on the spring-forward day does not exist; mktime moves it on an hour.
  EXPECT_EQ(CTime::FromLocal(2002, 4, 7, 2, 30).Format("%H:%M"), "03:30");
}

TEST(CTimeTest, SecondsAreCountedFromTheUtcEpoch) {
  SetTimeZone("JST-9");
  EXPECT_EQ(CTime::FromLocal(1970, 1, 1, 9).GetTime(), 0);
  EXPECT_EQ(CTime::FromLocal(1970, 1, 1, 8, 59, 59).GetTime(), -1);
  EXPECT_EQ(CTime::FromLocal(2038, 1, 19, 12, 14, 8).GetTime(), int64_t{2147483648});
}

TEST(CTimeTest, CurrentTimeIsValid) {
  SetTimeZone("UTC0");
  const CTime now = CTime::GetCurrentTime();
  EXPECT_TRUE(now.IsValid());
  EXPECT_GE(now.GetYear(), 2024);
}

}  // namespace
