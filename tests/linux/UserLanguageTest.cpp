/*
 * LangIdFromLocale takes the first of LC_ALL, LC_MESSAGES and LANG that is neither null nor empty,
 * and returns 0x0407 when its language part is "de", whatever the country or encoding; anything
 * else, "C" or no variable at all, gives 0x0409.
 */
#include "linux/UserLanguage.h"

#include <gtest/gtest.h>

namespace quendrix::linuxqt {
namespace {

struct LocaleRow {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  std::uint16_t langId;
};

// Columns are LC_ALL, LC_MESSAGES, LANG and the expected id; nullptr stands for an unset variable.
const LocaleRow kRows[] = {
    {nullptr, nullptr, "de_DE.UTF-8", 0x0407},
    {nullptr, nullptr, "de_AT.UTF-8", 0x0407},
    {nullptr, nullptr, "de_CH", 0x0407},
    {nullptr, nullptr, "en_US.UTF-8", 0x0409},
    {nullptr, nullptr, "C", 0x0409},
    {nullptr, nullptr, nullptr, 0x0409},
    {"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", 0x0409},  // LC_ALL decides
    {"de_DE.UTF-8", nullptr, "en_US.UTF-8", 0x0407},
    {nullptr, "de_DE.UTF-8", "en_US.UTF-8", 0x0407},        // then LC_MESSAGES
    {"", "", "de_DE.UTF-8", 0x0407},                          // empty ones are passed over
    {nullptr, nullptr, "dsb_DE", 0x0409},                     // Lower Sorbian, not German
};

class LocaleRows : public testing::TestWithParam<LocaleRow> {};

TEST_P(LocaleRows, GermanWhenTheDecidingVariableBeginsDe) {
  const LocaleRow& row = GetParam();
  EXPECT_EQ(LangIdFromLocale(row.lcAll, row.lcMessages, row.lang), row.langId);
}

INSTANTIATE_TEST_SUITE_P(Table, LocaleRows, testing::ValuesIn(kRows));

}  // namespace
}  // namespace quendrix::linuxqt
