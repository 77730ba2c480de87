#include "search/text_matcher.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct MatchCase {
  const char* name;
  const char16_t* query;
  const char16_t* text;
  std::vector<qsizetype> starts;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

class TextMatcherCases : public testing::TestWithParam<MatchCase> {};

TEST_P(TextMatcherCases, FindsEveryMatchAtItsPlaceInTheOriginalText) {
  const MatchCase& c = GetParam();
  const zemta::TextMatcher matcher{QString::fromUtf16(c.query)};
  std::vector<qsizetype> starts;
  for (const zemta::TextMatcher::Match& match : matcher.MatchesIn(QString::fromUtf16(c.text))) {
    EXPECT_EQ(match.length, QString::fromUtf16(c.query).size());
    starts.push_back(match.start);
  }
  EXPECT_EQ(starts, c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, TextMatcherCases,
    testing::Values(
        MatchCase{"AsciiCaseIgnored", u"zemta", u"Zemta ZEMTA zemta", {0, 6, 12}},
        MatchCase{"FullWidthLettersAsHalfWidth", u"ABC", u"ｘＡｂｃ abc", {1, 5}},
        MatchCase{"HalfWidthQueryFindsFullWidthDigits", u"2024", u"２０２４年と2024年", {0, 6}},
        MatchCase{"FullWidthQueryFindsHalfWidth", u"Ｚｅｍｔａ", u"zemta", {0}},
        // Only letters and digits fold: the full-width at sign and bracket stay themselves.
        MatchCase{"OtherFullWidthSignsAsTheyAre", u"@[", u"＠［ @[", {3}},
        MatchCase{"KanaAsItIs", u"かき", u"カキ かき ｶｷ", {3}},
        MatchCase{"JapaneseBesideLatin", u"柿Pie", u"秋の柿ｐｉｅ", {2}},
        MatchCase{"NonAsciiLettersKeepTheirCase", u"é", u"É é", {2}},
        MatchCase{"MatchesDoNotOverlap", u"aa", u"aaaa", {0, 2}},
        MatchCase{"EmptyQueryFindsNothing", u"", u"abc", {}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

}  // namespace
