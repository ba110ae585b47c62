// The search for many fragments by their grams, against a plain search.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/UnicodeCase.h"
#include "watcher/EvenTitle.h"
#include "watcher/GramSieve.h"

namespace quendrix {
namespace {

std::vector<std::string_view> Views(const std::vector<std::string>& strings) {
  return {strings.begin(), strings.end()};
}

std::vector<std::uint32_t> PlainSearch(const std::vector<std::string>& fragments, std::string_view text) {
  std::vector<std::uint32_t> found;
  for (std::uint32_t i = 0; i < fragments.size(); ++i)
    if (text.find(fragments[i]) != std::string_view::npos) found.push_back(i);
  return found;
}

// What the sieve finds, each fragment once; gaveUp tells whether it found
// too many places to compare.
std::vector<std::uint32_t> Sifted(const GramSieve& sieve, std::string_view text, bool& gaveUp) {
  std::vector<std::uint32_t> found;
  gaveUp = !sieve.Find(text, found);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string RandomBytes(std::mt19937& random, std::string_view alphabet, std::size_t length) {
  std::string bytes;
  while (bytes.size() < length) bytes += alphabet[random() % alphabet.size()];
  return bytes;
}

class GramSieveTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!CanRunGramVectors(GramVectors::kAvx2)) GTEST_SKIP() << "this processor cannot run AVX2";
  }
};

TEST_F(GramSieveTest, FindsExactlyWhatThePlainSearchFinds) {
  // Small alphabets, so that grams repeat and fragments overlap, and bytes
  // above 0x7F and the zero byte, which the vectors must not treat apart.
  const std::string alphabets[] = {"ab", "abcd", "abcdefghijklmnopqrstuvwxyz -", std::string("a\0\x80\xff", 4)};
  std::mt19937 random(20261217);
  int compared = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string& alphabet = alphabets[round % std::size(alphabets)];
    // The shortest fragment sets the stride: 1, 2, 3 or 4.
    const std::size_t shortest = kGramLength + round % 5;
    std::vector<std::string> fragments(1 + random() % 60);
    for (std::string& fragment : fragments) fragment = RandomBytes(random, alphabet, shortest + random() % 9);
    GramSieve sieve;
    if (!sieve.Build(Views(fragments))) continue;  // too many alike
    for (int t = 0; t < 20; ++t) {
      // Texts of every length up to beyond four blocks of 64, most of them
      // holding some of the fragments, at every place.
      std::string text = RandomBytes(random, alphabet, random() % 140);
      for (int planted = random() % 4; planted > 0; --planted)
        text += fragments[random() % fragments.size()] + RandomBytes(random, alphabet, random() % 50);
      bool gaveUp = false;
      const std::vector<std::uint32_t> found = Sifted(sieve, text, gaveUp);
      if (gaveUp) continue;
      ASSERT_EQ(found, PlainSearch(fragments, text)) << "round " << round << " text " << t;
      ++compared;
    }
  }
  EXPECT_GT(compared, 2000);  // the sieve took most sets and gave up on few texts
}

TEST_F(GramSieveTest, FindsFragmentsAtTheVeryEdgesOfTextsOfEveryLength) {
  // The shortest fragment of each set makes the sieve test every place,
  // every other one, every third and every fourth.
  const std::vector<std::string> sets[] = {{"edge", "wxyz1", "lastone"},
                                           {"edges", "wxyz1", "lastone"},
                                           {"edgeso", "wxyz12", "lastone"},
                                           {"edgesof", "wxyz123", "lastone"}};
  for (const std::vector<std::string>& fragments : sets) {
    GramSieve sieve;
    ASSERT_TRUE(sieve.Build(Views(fragments)));
    for (std::size_t length = 4; length <= 200; ++length) {
      for (const std::string& fragment : fragments) {
        if (fragment.size() > length) continue;
        const std::string filler(length - fragment.size(), '.');
        for (const std::string& text : {fragment + filler, filler + fragment}) {
          bool gaveUp = false;
          EXPECT_EQ(Sifted(sieve, text, gaveUp), PlainSearch(fragments, text)) << text;
          EXPECT_FALSE(gaveUp);
        }
      }
    }
  }
}

TEST_F(GramSieveTest, TakesFragmentsOnlyWhereItSearchesThemWell) {
  GramSieve sieve;
  const auto builds = [&](const std::vector<std::string>& fragments) { return sieve.Build(Views(fragments)); };
  EXPECT_TRUE(builds({"advert", "werbung"}));
  EXPECT_FALSE(builds({}));
  EXPECT_FALSE(builds({"advert", "ie"}));  // a fragment shorter than a gram
  // Seventeen fragments whose every stretch is the same gram.
  std::vector<std::string> alike;
  for (std::size_t n = 4; alike.size() <= GramSieve::kMaxStretchesPerGram; ++n) alike.push_back(std::string(n, 'a'));
  EXPECT_FALSE(builds(alike));
  alike.pop_back();
  alike.pop_back();
  EXPECT_TRUE(builds(alike));
  // Forty fragments that differ only in their last bytes: the stretches
  // that tell them apart take them.
  std::vector<std::string> numbered;
  for (int n = 10; n < 50; ++n) numbered.push_back("werbung" + std::to_string(n));
  EXPECT_TRUE(builds(numbered));
}

TEST_F(GramSieveTest, GivesUpOnATextWithTooManyPlacesToCompare) {
  GramSieve sieve;
  const std::vector<std::string> fragments = {"werbung", "advert"};
  ASSERT_TRUE(sieve.Build(Views(fragments)));
  std::string busy;
  for (std::size_t n = 0; n <= GramSieve::kMaxCandidates; ++n) busy += "werbung ";
  std::vector<std::uint32_t> found;
  EXPECT_FALSE(sieve.Find(busy, found));
  EXPECT_TRUE(sieve.Find("werbung advert", found));
}

// Characters of both cases whose foldings have as many bytes, and those
// that fold alike: ß and ss, Р and р, whose lead bytes differ; a dash.
std::string RandomEvenText(std::mt19937& random, std::size_t characters) {
  static const char* const kCharacters[] = {"a", "A", "s", "S", "ß", "t", "Ä", "ä", "Ö", "ö", " ", "b", "E", "k",
                                            "Д", "д", "Р", "р", "Ѐ", "ѐ", "Ѡ", "ѡ", "×", "ÿ", "m", "N", "o", "–"};
  std::string text;
  for (; characters > 0; --characters) text += kCharacters[random() % std::size(kCharacters)];
  return text;
}

TEST_F(GramSieveTest, AnEvenTitleThatPassesNothingUnfoldedHoldsNoFragment) {
  std::mt19937 random(20261218);
  int ruledOut = 0;
  int holding = 0;
  for (int round = 0; round < 200; ++round) {
    // Fragments written in either case, as the sieve takes them folded; the
    // shortest sets the stride.
    std::vector<std::string> written(1 + random() % 40);
    std::vector<std::string> fragments;
    for (std::string& fragment : written) {
      do fragment = RandomEvenText(random, 2 + round % 4 + random() % 8);
      while (FoldCase(fragment).size() < kGramLength);
      fragments.push_back(FoldCase(fragment));
    }
    GramSieve sieve;
    if (!sieve.Build(Views(fragments))) continue;
    for (int t = 0; t < 20; ++t) {
      std::string title = RandomEvenText(random, random() % 100);
      if (t % 2 == 0) title += written[random() % written.size()] + RandomEvenText(random, random() % 30);
      ASSERT_TRUE(CutEvenTitle(title, title.size()).even) << title;
      const std::vector<std::uint32_t> present = PlainSearch(fragments, FoldCase(title));
      if (!sieve.MayOccurUnfolded(title)) {
        ASSERT_EQ(present, std::vector<std::uint32_t>{}) << "round " << round << " title " << title;
        ++ruledOut;
      }
      holding += !present.empty();
    }
  }
  // Neither kind of title was rare.
  EXPECT_GT(ruledOut, 150);
  EXPECT_GT(holding, 1500);
}

}  // namespace
}  // namespace quendrix
