#include "linux/TextEncoding.h"

#include <gtest/gtest.h>

#include "base/Utf8.h"

namespace quendrix::linuxqt {
namespace {

struct ToQtRow {
  const char* bytes;
  const char16_t* expected;
};

const ToQtRow kToQt[] = {
    {"Quendrix 1.1", u"Quendrix 1.1"},
    {"&Schlie\xDF" "e Fenster", u"&Schließe Fenster"},       // a core caption, Windows-1252
    {"\xDC" "berpr\xFC" "fungs&rate (ms):", u"Überprüfungs&rate (ms):"},
    {"&Schlie\xC3\x9F" "e Fenster", u"&Schließe Fenster"},   // a user's text, UTF-8
    {"\x80 \x8A \x9F", u"€ Š Ÿ"},                             // the 0x80-0x9F block
    {"\x81", u"\u0081"},                                      // undefined in Windows-1252
    // One byte that is not UTF-8 makes the whole text Windows-1252.
    {"\xC3\xA4 \xE4", u"Ã¤ ä"},
};

class ToQtRows : public testing::TestWithParam<ToQtRow> {};

TEST_P(ToQtRows, DecodesUtf8AsUtf8AndAnythingElseAsWindows1252) {
  EXPECT_EQ(ToQt(GetParam().bytes), QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ToQtRows, testing::ValuesIn(kToQt));

TEST(TextEncoding, TextsFromQtComeBackAsUtf8) {
  EXPECT_EQ(FromQt(QString::fromUtf16(u"Müller – Ärger")), "M\xC3\xBCller \xE2\x80\x93 \xC3\x84rger");
  const std::string title = "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";  // CJK and an emoji
  EXPECT_EQ(FromQt(ToQt(title)), title);
}

struct SequenceRow {
  const char* bytes;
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
};

class SequenceRows : public testing::TestWithParam<SequenceRow> {};

TEST_P(SequenceRows, RecognisesWellFormedSequencesOnly) {
  EXPECT_EQ(Utf8SequenceLength(GetParam().bytes), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Table, SequenceRows, testing::ValuesIn(kSequences));

TEST(Utf8Cut, NeverEndsInsideASequence) {
  const std::string title = std::string(253, 'a') + "\xC3\xA4" + "b";  // "ä" spans bytes 253 and 254
  EXPECT_EQ(Utf8CutLength(title, 254), 253u);
  EXPECT_EQ(Utf8CutLength(title, 255), 255u);
  EXPECT_EQ(Utf8CutLength("short", 254), 5u);
  const std::string euro = std::string(252, 'a') + "\xE2\x82\xAC";
  EXPECT_EQ(Utf8CutLength(euro, 254), 252u);
}

}  // namespace
}  // namespace quendrix::linuxqt
