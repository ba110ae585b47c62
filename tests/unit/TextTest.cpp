/*
 * Tests the UTF-8 helpers, case folding and the tray tooltip's cut against tables of texts.
 * Malformed bytes must read as the replacement character one byte at a time, and conversions to
 * and from UTF-16 must keep surrogate pairs. FoldCase, UpperCase and LowerCase are checked across
 * scripts. Every cut by UTF-16 units, whether in FoldCase's bounded form, in Utf8PrefixOfUnits or
 * in TrayIcon::SetToolTip, must never split a character.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/UnicodeCase.h"
#include "base/Utf8.h"
#include "ui/TrayIcon.h"

namespace quendrix {
namespace {

// ---- UTF-8 -------------------------------------------------------------------

struct SequenceRow {
  const char* bytes;
  // The bytes Utf8SequenceLength should accept as one character, or 0 when they are not a
  // well-formed sequence.
  std::size_t length;
};

const SequenceRow kSequences[] = {
    {"a", 1},         {"\xC3\xA4", 2},     {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x98\x80", 4},
    {"\xC0\xAF", 0},  // overlong
    {"\xE0\x80\xAF", 0},  // overlong
    {"\xED\xA0\x80", 0},  // surrogate
    {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
    {"\xE2\x82", 0},  // cut short
    {"\x80", 0},      // stray continuation byte
    {"\xFF", 0},
};

class SequenceRows : public testing::TestWithParam<SequenceRow> {};

TEST_P(SequenceRows, RecognisesWellFormedSequencesOnlyAndReadsTheRestAsReplacement) {
  const std::string_view bytes = GetParam().bytes;
  EXPECT_EQ(Utf8SequenceLength(bytes), GetParam().length);
  const Utf8Character character = DecodeUtf8(bytes);
  // A rejected sequence consumes one byte only, so decoding resumes at the very next byte.
  if (GetParam().length == 0) {
    EXPECT_EQ(character.code, kReplacementCharacter);
    EXPECT_EQ(character.length, 1u);
  } else {
    // Encoding the decoded code point again must give back the same bytes, which shows the whole
    // sequence was read.
    std::string encoded;
    AppendUtf8(encoded, character.code);
    EXPECT_EQ(encoded, bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SequenceRows, testing::ValuesIn(kSequences));

TEST(Utf16, ConvertsBothWaysWithPairsAndReplacesWhatCannotBeRead) {
  EXPECT_EQ(Utf16ToUtf8(u"Реклама 新闻 😀 Ä"), "Реклама 新闻 😀 Ä");
  EXPECT_EQ(Utf8ToUtf16("Реклама 新闻 😀 Ä"), u"Реклама 新闻 😀 Ä");
  // Zero-terminated arrays, because a lone surrogate cannot be written in a u"" literal.
  const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
  const char16_t loneLow[] = {0xDE00, u'a', 0};
  const char16_t highAtEnd[] = {u'a', 0xD83D, 0};
  EXPECT_EQ(Utf16ToUtf8(loneHigh), "a\uFFFDb");
  EXPECT_EQ(Utf16ToUtf8(loneLow), "\uFFFDa");
  EXPECT_EQ(Utf16ToUtf8(highAtEnd), "a\uFFFD");
  // A lead byte whose sequence is cut short and a byte that never starts one each become one
  // replacement character, and the letter after the cut one survives.
  EXPECT_EQ(Utf8ToUtf16("a\xC3" "b\xFF"), u"a\uFFFDb\uFFFD");
}

// ---- case --------------------------------------------------------------------

struct CaseRow {
  const char* text;
  const char* folded;
  const char* upper;
  const char* lower;
};

// In the folded column, an unreadable byte and U+FFFD both become the single byte 0xFF, which is
// never valid UTF-8. Upper and lower turn them into U+FFFD instead.
const CaseRow kCases[] = {
    {"Advert 42 &x", "advert 42 &x", "ADVERT 42 &X", "advert 42 &x"},
    {"Ärger Öl Üble", "ärger öl üble", "ÄRGER ÖL ÜBLE", "ärger öl üble"},
    {"Straße STRAẞE", "strasse strasse", "STRASSE STRAẞE", "straße straße"},
    {"İı Ii", "i\u0307ı ii", "İI II", "i\u0307ı ii"},
    {"ΟΔΟΣ οδος", "οδοσ οδοσ", "ΟΔΟΣ ΟΔΟΣ", "οδοσ οδος"},
    {"Реклама ЁЖ", "реклама ёж", "РЕКЛАМА ЁЖ", "реклама ёж"},
    {"\u212A \u00B5", "k \u03BC", "\u212A \u039C", "k \u00B5"},  // Kelvin sign, micro sign
    {"ﬃ ŉ", "ffi ʼn", "FFI ʼN", "ﬃ ŉ"},                           // one letter becomes several
    {"新闻 😀", "新闻 😀", "新闻 😀", "新闻 😀"},                 // no case
    {"Ꭰꭰ", "Ꭰ\u13A0", "ᎠᎠ", "ꭰꭰ"},                              // Cherokee folds to its capitals
    {"\U00010400\U00010428", "\U00010428\U00010428", "\U00010400\U00010400", "\U00010428\U00010428"},  // Deseret
    {"a\xC3" "b", "a\xFF" "b", "A\uFFFDB", "a\uFFFDb"},
    {"x\uFFFD", "x\xFF", "X\uFFFD", "x\uFFFD"},
};

class CaseRows : public testing::TestWithParam<CaseRow> {};

TEST_P(CaseRows, FoldsUpperAndLowerCasesEveryScript) {
  EXPECT_EQ(FoldCase(GetParam().text), GetParam().folded);
  EXPECT_EQ(UpperCase(GetParam().text), GetParam().upper);
  EXPECT_EQ(LowerCase(GetParam().text), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(Table, CaseRows, testing::ValuesIn(kCases));

struct CutRow {
  std::string text;
  std::size_t maxUnits;
  std::string folded;
};

class CutRows : public testing::TestWithParam<CutRow> {};

TEST_P(CutRows, FoldsAsManyUtf16UnitsAsAllowedAndNeverCutsACharacter) {
  const std::string& text = GetParam().text;
  // Sized for the worst growth, since the bounded FoldCase writes into caller memory and reports
  // only how many bytes it wrote.
  std::string out(kMaxFoldGrowth * text.size(), '#');
  // maxUnits limits the UTF-16 units read from the input, not the folded output. That is why two
  // units of ßßß fold to four bytes.
  out.resize(FoldCase(text, out.data(), GetParam().maxUnits).written);
  EXPECT_EQ(out, GetParam().folded);
  // The cut made apart from folding (the tooltip's) ends at the same character.
  EXPECT_EQ(FoldCase(text.substr(0, Utf8PrefixOfUnits(text, GetParam().maxUnits))), GetParam().folded);
}

// Worked: 253 letters and 😀 need 255 units, more than 254, so the emoji is dropped whole. With 252
// letters it ends at unit 254 and stays.
INSTANTIATE_TEST_SUITE_P(
    Table, CutRows,
    testing::Values(CutRow{"Short", 254, "short"}, CutRow{std::string(300, 'A'), 254, std::string(254, 'a')},
                    CutRow{std::string(253, 'a') + "Äb", 254, std::string(253, 'a') + "ä"},  // Ä is the 254th unit
                    CutRow{std::string(253, 'a') + "€b", 254, std::string(253, 'a') + "€"},  // so is €
                    CutRow{std::string(253, 'a') + "😀", 254, std::string(253, 'a')},        // 😀 would take 254 and 255
                    CutRow{std::string(252, 'a') + "😀b", 254, std::string(252, 'a') + "😀"},  // 😀 takes 253 and 254
                    CutRow{"ßßß", 2, "ssss"},                // units of the title, not of its folding
                    CutRow{"新闻新闻", 3, "新闻新"}, CutRow{"\xFF\xFF\xFF", 2, "\xFF\xFF"},  // a stray byte is one unit
                    CutRow{"ab", 0, ""}));

TEST(Utf16, LengthCountsTheUnitsTheWideFormTakes) {
  // Includes stray and malformed bytes, where the count must still agree with what Utf8ToUtf16
  // produces.
  for (const std::string text : {"", "advert", "Ä€", "😀x😀", "新闻", "a\xC3" "b\xFF\x80", "\xF0\x9F\x98"})
    EXPECT_EQ(Utf16Length(text), Utf8ToUtf16(text).size()) << text;
}

// ---- the tooltip -------------------------------------------------------------

struct TipRow {
  std::string tip;
  std::string shown;
};

class TipRows : public testing::TestWithParam<TipRow> {};

TEST_P(TipRows, LongTipsAreCutTo59CharactersAndDotsNeverInsideACharacter) {
  TrayIcon tray;
  tray.SetToolTip(GetParam().tip);
  EXPECT_EQ(tray.ToolTip(), GetParam().shown);
}

// Gives an empty string when times is zero or negative.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Tips of up to 62 UTF-16 units are shown whole, and longer ones keep 59 units followed by the
// dots. With 58 letters, the first emoji would take units 59 and 60, so it is left out.
INSTANTIATE_TEST_SUITE_P(
    Table, TipRows,
    testing::Values(TipRow{std::string(62, 'a'), std::string(62, 'a')},
                    TipRow{std::string(63, 'a'), std::string(59, 'a') + "..."},
                    TipRow{Repeat("ж", 62), Repeat("ж", 62)},  // 124 bytes, 62 characters: whole
                    TipRow{Repeat("ж", 63), Repeat("ж", 59) + "..."},
                    TipRow{std::string(58, 'a') + Repeat("😀", 3), std::string(58, 'a') + "..."},  // 😀 is units 59 and 60
                    TipRow{std::string(57, 'a') + Repeat("😀", 3), std::string(57, 'a') + "😀..."}));

// FoldCase must reach a fixed point after one pass and must never grow beyond kMaxFoldGrowth bytes
// per input byte.
TEST(FoldCase, AFoldedTextFoldsToItselfAndStaysWithinItsRoom) {
  const std::string text = "ΐΰ İ ß ẞ ﬃ ǰ \xC3\xFF Σς";  // the letters that grow the most, stray bytes
  const std::string folded = FoldCase(text);
  EXPECT_EQ(FoldCase(folded), folded);
  EXPECT_LE(folded.size(), kMaxFoldGrowth * text.size());
  // The room a caller must give for a two-byte letter, kMaxFoldGrowth bytes per input byte.
  std::string room(kMaxFoldGrowth * std::string_view("ΐ").size(), '#');
  EXPECT_EQ(FoldCase("ΐ", room.data()).written, 6u);  // two bytes become three letters of two bytes
  EXPECT_EQ(room.substr(0, 6), "ι\u0308\u0301");
}

}  // namespace
}  // namespace quendrix
