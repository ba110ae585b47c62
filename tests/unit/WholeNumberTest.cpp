/*
 * Checks ParseWholeNumber against tables of texts. It accepts a decimal number with an optional
 * sign and leading spaces, or a '$'-prefixed hexadecimal form read as a 32-bit pattern. Any other
 * text, including values out of range, gives back the caller's default.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "base/WholeNumber.h"

namespace quendrix {
namespace {

// None of the expected values in the first table equals this default, so a parse that wrongly
// falls back to it cannot pass as a correct read.
constexpr std::int32_t kDefault = 1000;

TEST(WholeNumber, ReadsDecimalAndHexadecimalForms) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"500", 500},
      {"+500", 500},
      {"-500", -500},
      {"0", 0},
      {"-0", 0},
      {"000500", 500},
      {"   42", 42},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"00000000002147483647", 2147483647},
      {"$1F4", 500},
      {"$1f4", 500},
      {"  $ff", 255},
      {"$0", 0},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"$0000000000FFFFFFFF", -1},
  };
  // The hex rows show the digits are taken as an unsigned 32-bit pattern: $80000000 gives the
  // lowest int32 and $FFFFFFFF gives -1. Leading zeros past eight digits are still accepted.
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text, kDefault), c.value) << '"' << c.text << '"';
}

TEST(WholeNumber, GivesTheDefaultForEverythingElse) {
  const char* const cases[] = {
      "",
      "   ",
      "+",
      "-",
      "$",
      "-$1F4",
      "+$1F4",
      "$ 1F4",
      "- 5",
      "500abc",
      "500 ",
      "5 0",
      "\t5",        // only the space is a blank
      "0x1F4",      // the "0x" step belongs to the configuration file, not to the rule
      "1e3",
      "12.5",
      "--5",
      "$1G",
      "2147483648",
      "-2147483648",  // the lowest 32-bit number has no decimal form here
      "99999999999",
      "999999999999999999999999999999",
      "$100000000",
      "$FFFFFFFFFFFFFFFFFFFF",
  };
  for (const char* text : cases) EXPECT_EQ(ParseWholeNumber(text, kDefault), kDefault) << '"' << text << '"';
}

TEST(WholeNumber, ReturnsWhicheverDefaultItIsGiven) {
  EXPECT_EQ(ParseWholeNumber("x", -7), -7);
  EXPECT_EQ(ParseWholeNumber("x", 5), 5);
}

}  // namespace
}  // namespace quendrix
