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

}  // namespace
}  // namespace quendrix::linuxqt
