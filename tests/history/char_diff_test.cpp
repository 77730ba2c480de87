// The differences of two texts by character: what a line diff would mark as a
// whole changed paragraph is only the sentence or character that changed.
#include "history/char_diff.h"

#include <gtest/gtest.h>

#include <vector>

namespace zemta {
// Beside the type, where GoogleTest looks for it.
void PrintTo(const DiffPiece& piece, std::ostream* out) {
  static const char* const kinds[] = {"Same", "Removed", "Added"};
  *out << kinds[static_cast<int>(piece.kind)] << "(" << piece.text.toStdString() << ")";
}
}  // namespace zemta

namespace {

using zemta::CharDiff;
using zemta::DiffPiece;
using Kind = DiffPiece::Kind;

struct Case {
  const char* name;
  const char* before;
  const char* after;
  std::vector<DiffPiece> pieces;
};


void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

QString U(const char* text) { return QString::fromUtf8(text); }

class CharDiffCase : public testing::TestWithParam<Case> {};

TEST_P(CharDiffCase, MarksOnlyTheCharactersThatDiffer) {
  const Case& c = GetParam();
  EXPECT_EQ(CharDiff(U(c.before), U(c.after)), c.pieces);
}

const std::vector<Case> kCases = {
    {"SentenceAddedInsideALongJapaneseLine",
     "今日は朝から雨だった。駅まで歩いた。帰りに本屋に寄った。\n明日は晴れるらしい。\n",
     "今日は朝から雨だった。駅まで歩いた。傘を忘れて濡れた。帰りに本屋に寄った。\n明日は晴れるらしい。\n",
     {{Kind::Same, U("今日は朝から雨だった。駅まで歩いた。")},
      {Kind::Added, U("傘を忘れて濡れた。")},
      {Kind::Same, U("帰りに本屋に寄った。\n明日は晴れるらしい。\n")}}},
    {"OneKanjiReplaced",
     "雨の日",
     "雪の日",
     {{Kind::Removed, U("雨")}, {Kind::Added, U("雪")}, {Kind::Same, U("の日")}}},
    {"RemovedAndAddedApart",
     "晴れ、雨、曇り",
     "晴れ、曇り、雪",
     {{Kind::Same, U("晴れ、")}, {Kind::Removed, U("雨、")}, {Kind::Same, U("曇り")}, {Kind::Added, U("、雪")}}},
    // A character beyond the basic plane is one character, never half of one.
    {"CharacterBeyondTheBasicPlane",
     "𠮷野家",
     "吉野家",
     {{Kind::Removed, U("𠮷")}, {Kind::Added, U("吉")}, {Kind::Same, U("野家")}}},
    {"SameTexts", "同じ\n", "同じ\n", {{Kind::Same, U("同じ\n")}}},
    {"FromNothing", "", "書いた\n", {{Kind::Added, U("書いた\n")}}},
    {"ToNothing", "消した\n", "", {{Kind::Removed, U("消した\n")}}},
    {"BothEmpty", "", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Texts, CharDiffCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the texts, the pieces give back both of them.
TEST(CharDiff, PiecesRebuildBothTexts) {
  const QString before = U("あいうえおかきくけこ\nさしすせそ\nたちつてと\n").repeated(30);
  QString after = before;
  after.replace(U("し"), U("シー")).remove(U("て")).insert(0, U("はじめに。"));
  QString rebuiltBefore, rebuiltAfter;
  for (const DiffPiece& piece : CharDiff(before, after)) {
    if (piece.kind != Kind::Added) rebuiltBefore += piece.text;
    if (piece.kind != Kind::Removed) rebuiltAfter += piece.text;
  }
  EXPECT_EQ(rebuiltBefore, before);
  EXPECT_EQ(rebuiltAfter, after);
}

}  // namespace
