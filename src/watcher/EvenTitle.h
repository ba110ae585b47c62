#pragma once
// Titles that the gram sieve can search before their case is folded: each of
// their characters folds to as many bytes, keyed as the character's own
// bytes are (GramKeyAt). These are the titles of ASCII, of the two-byte
// characters U+0080 to U+00FF and U+0400 to U+047F, Latin-1 and basic
// Cyrillic (where ß folds to "ss"), but for µ, whose folding has another
// lead byte, and of the punctuation U+2000 to U+207F, such as the dashes
// that many programs put in their titles, written as UTF-8 should be. Most
// titles of a Western or Cyrillic desktop are such.
#include <cstddef>
#include <string_view>

#include "watcher/GramScan.h"

namespace quendrix {

struct EvenCut {
  bool even = false;
  // When even: where the case folding would end the text, at its first zero
  // byte or before the character that would take it past maxUnits UTF-16
  // units.
  std::size_t length = 0;
};

// Checks the text as far as its folding would go, 32 bytes at a time with
// AVX2, else byte by byte.
EvenCut CutEvenTitle(std::string_view text, std::size_t maxUnits, GramVectors vectors = WidestGramVectors());

}  // namespace quendrix
