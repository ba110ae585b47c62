#include "linux/TextEncoding.h"

#include <gtest/gtest.h>


namespace quendrix::linuxqt {
namespace {

struct ToQtRow {
  const char* bytes;
  const char16_t* expected;
};

const ToQtRow kToQt[] = {
    {"Quendrix 1.1", u"Quendrix 1.1"},
    {"&Schließe Fenster", u"&Schließe Fenster"},  // a core caption
    {"реклама 新闻 \xF0\x9F\x98\x80", u"реклама 新闻 😀"},
    // A byte that is not UTF-8 shows as U+FFFD; the rest of the text stays.
    {"\xC3\xA4 \xE4", u"ä \uFFFD"},
    {"a\x80z", u"a\uFFFDz"},
};

class ToQtRows : public testing::TestWithParam<ToQtRow> {};

TEST_P(ToQtRows, DecodesUtf8AndShowsAnyOtherByteAsTheReplacementCharacter) {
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
