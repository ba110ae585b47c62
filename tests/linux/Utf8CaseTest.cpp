#include "linux/Utf8Case.h"

#include <gtest/gtest.h>

namespace quendrix::linuxqt {
namespace {

struct CaseRow {
  const char* text;
  const char* upper;
  const char* lower;
};

// Byte strings are spelt out: the point is what happens to each byte.
const CaseRow kRows[] = {
    {"note", "NOTE", "note"},
    {"\xC3\xA4rger", "\xC3\x84RGER", "\xC3\xA4rger"},                       // ärger / ÄRGER
    {"\xC3\x96L \xC3\x9C", "\xC3\x96L \xC3\x9C", "\xC3\xB6l \xC3\xBC"},      // ÖL Ü
    {"\xD0\xBF\xD1\x80\xD0\xB8", "\xD0\x9F\xD0\xA0\xD0\x98", "\xD0\xBF\xD1\x80\xD0\xB8"},  // при / ПРИ
    {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E", "stra\xC3\x9F" "e"},           // ß has no one-letter capital
    {"\xC4\xB1", "\xC4\xB1", "\xC4\xB1"},                                    // ı -> I would shrink: kept
    {"\xE2\x84\xAA", "\xE2\x84\xAA", "\xE2\x84\xAA"},                        // Kelvin sign -> k would shrink
    {"\xE4" "bc", "\xE4" "BC", "\xE4" "bc"},                                 // a stray Latin-1 byte stays
    {"a\xE2\x82", "A\xE2\x82", "a\xE2\x82"},                                 // a cut-off sequence stays
    {"", "", ""},
};

class Utf8CaseRows : public testing::TestWithParam<CaseRow> {};

TEST_P(Utf8CaseRows, MapsLettersAndKeepsTheByteLength) {
  const Utf8Case textCase;
  const CaseRow& row = GetParam();
  EXPECT_EQ(textCase.Upper(std::string(row.text)), row.upper);
  EXPECT_EQ(textCase.Lower(std::string(row.text)), row.lower);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8CaseRows, testing::ValuesIn(kRows));

TEST(Utf8Case, AFragmentMatchesTheTitleWhateverTheCaseOfItsUmlauts) {
  const Utf8Case textCase;
  const std::string title = textCase.Upper("Gro\xC3\x9F" "e \xC3\x84NDERUNG - Werbung");
  EXPECT_NE(title.find(textCase.Upper("\xC3\xA4nderung")), std::string::npos);
  EXPECT_NE(title.find(textCase.Upper("werbung")), std::string::npos);
}

TEST(Utf8Case, MapsOnlyTheGivenLength) {
  const Utf8Case textCase;
  char text[] = "abc\xC3\xA4";
  textCase.Upper(text, 4);  // the length ends inside "ä"
  EXPECT_STREQ(text, "ABC\xC3\xA4");
}

}  // namespace
}  // namespace quendrix::linuxqt
