// Titles searched before their case is folded: where they end, and that
// their grams key as their foldings' do.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/UnicodeCase.h"
#include "base/Utf8.h"
#include "watcher/EvenTitle.h"
#include "watcher/GramScan.h"

namespace quendrix {
namespace {

struct Piece {
  std::string bytes;
  bool even;
};

// Characters of both kinds, with ß, µ, the Cyrillic letters whose case
// pairs differ in their lead bytes, dashes and the euro sign; bytes that are
// no character, among them leads without the bytes that should follow.
const std::vector<Piece> kPieces = {
    {"a", true},          {"S", true},         {"s", true},   {"Z", true},  {" ", true},  {"\x01", true},
    {"Ä", true},          {"ä", true},         {"ß", true},   {"×", true},  {"ÿ", true},  {"©", true},
    {"\u00A0", true},     {"Д", true},         {"д", true},   {"Р", true},  {"р", true},  {"Ѐ", true},
    {"ѐ", true},          {"Ѡ", true},         {"ѡ", true},   {"µ", false}, {"€", false}, {"İ", false},
    {"ẞ", false},         {"\u212A", false},   {"新", false}, {"😀", false}, {"Σ", false}, {"\x80", false},
    {"\xC3!", false},     {"\xD1\x01", false}, {"–", true},   {"—", true},  {"…", true},  {"\u2070", true},
    {"\xE2\x80!", false}, {"\xE2!", false}};

// The pieces of a text, and where each ends in it.
struct Text {
  std::string bytes;
  std::vector<std::size_t> ends;
  std::vector<bool> even;
};

void Add(Text& text, const Piece& piece) {
  text.bytes += piece.bytes;
  text.ends.push_back(text.bytes.size());
  text.even.push_back(piece.even);
}

// Mostly ASCII, as titles are, so that the other pieces stand anywhere in
// the blocks that the vectors take. A round in four ends the text in a lead
// byte alone; another puts a zero byte somewhere, which ends a title.
Text RandomText(std::mt19937& random, int round) {
  const bool evenOnly = round % 2 == 0;
  Text text;
  for (std::size_t pieces = random() % 300; text.ends.size() < pieces;) {
    const Piece& piece = kPieces[random() % kPieces.size()];
    if ((evenOnly && !piece.even) || (piece.bytes.size() > 1 && random() % 3 != 0)) continue;
    if (round % 4 == 1 && random() % 100 == 0) Add(text, {std::string(1, '\0'), true});
    Add(text, piece);
  }
  if (round % 4 == 3) Add(text, {"\xC3", false});
  return text;
}

std::vector<GramVectors> Vectors() {
  std::vector<GramVectors> vectors = {GramVectors::kNone};
  if (CanRunGramVectors(GramVectors::kAvx2)) vectors.push_back(GramVectors::kAvx2);
  return vectors;
}

TEST(EvenTitle, EndsWhereTheFoldingEndsAndKeysAsItDoes) {
  std::mt19937 random(20261219);
  const std::size_t unitLimits[] = {0, 1, 5, 31, 32, 33, 64, 254, 1000};
  int evenTexts = 0;
  for (int round = 0; round < 3000; ++round) {
    const Text text = RandomText(random, round);
    const std::size_t maxUnits = unitLimits[round % std::size(unitLimits)];
    std::string folded(kMaxFoldGrowth * text.bytes.size(), '\0');
    const Folding folding = FoldCaseToZero(text.bytes, folded.data(), maxUnits);
    // Pieces that are no even character and start before the end, or at it,
    // where a character that would not fit may be looked at.
    bool unevenBeforeTheEnd = false;
    bool unevenAtTheEnd = false;
    for (std::size_t i = 0; i < text.ends.size(); ++i) {
      const std::size_t start = i == 0 ? 0 : text.ends[i - 1];
      unevenBeforeTheEnd |= !text.even[i] && start < folding.read;
      unevenAtTheEnd |= !text.even[i] && start == folding.read;
    }
    for (GramVectors vectors : Vectors()) {
      const EvenCut cut = CutEvenTitle(text.bytes, maxUnits, vectors);
      const std::string where =
          "round " + std::to_string(round) + " vectors " + std::to_string(static_cast<int>(vectors));
      if (!cut.even) {
        ASSERT_TRUE(unevenBeforeTheEnd || unevenAtTheEnd) << where << ": uneven for no reason";
        continue;
      }
      ASSERT_FALSE(unevenBeforeTheEnd) << where;
      ++evenTexts;
      ASSERT_EQ(cut.length, folding.read) << where;
      ASSERT_EQ(folding.written, folding.read) << where;
      for (std::size_t at = 0; at + kGramLength <= cut.length; ++at)
        ASSERT_EQ(GramKeyAt(text.bytes.data() + at), GramKeyAt(folded.data() + at)) << where << " at " << at;
    }
  }
  EXPECT_GT(evenTexts, 2000);
}

TEST(EvenTitle, EveryEvenCharacterFoldsToAsManyBytesKeyedAlike) {
  // Latin-1, basic Cyrillic and the punctuation U+2000 to U+207F.
  for (char32_t first : {U'\u0080', U'\u0400', U'\u2000'}) {
    for (char32_t character = first; character < first + 0x80; ++character) {
      if (character == U'µ') continue;
      std::string text = "a";
      AppendUtf8(text, character);
      text += 'a';
      const std::string folded = FoldCase(text);
      ASSERT_EQ(folded.size(), text.size()) << static_cast<unsigned>(character);
      EXPECT_EQ(GramKeyAt(text.data()), GramKeyAt(folded.data())) << static_cast<unsigned>(character);
      for (GramVectors vectors : Vectors()) EXPECT_TRUE(CutEvenTitle(text, 254, vectors).even);
    }
  }
}

TEST(EvenTitle, TellsCharactersAcrossTheEdgesOfTheBlocks) {
  struct Ending {
    std::string bytes;
    bool even;
  };
  const Ending endings[] = {{"ä", true},
                            {"ß!", true},
                            {"Р", true},
                            {"µ", false},
                            {"\xC3", false},
                            {"\xC3!", false},
                            {"\x80", false},
                            {"ä\x80", false},
                            {"€", false},
                            {std::string("ä\0\xC3", 4), true},
                            {"–", true},
                            {"a—b", true},
                            {"\xE2\x80", false},
                            {"\xE2", false},
                            {"\xE2\x80"
                             "a",
                             false},
                            {std::string("\xE2\x80\0", 3), false},
                            {std::string("–\0\xE2", 5), true}};
  for (std::size_t lead = 0; lead <= 100; ++lead) {
    for (const Ending& ending : endings) {
      const std::string text = std::string(lead, 'a') + ending.bytes;
      for (GramVectors vectors : Vectors()) {
        const EvenCut cut = CutEvenTitle(text, 1000, vectors);
        EXPECT_EQ(cut.even, ending.even) << lead << " + " << ending.bytes;
        if (cut.even) {
          EXPECT_EQ(cut.length, std::min(text.size(), text.find('\0')));
        }
      }
    }
  }
}

}  // namespace
}  // namespace quendrix
