#pragma once
// The Unicode case tables, generated from the Unicode character database by
// scripts/generate_case_data.py into CaseData.cpp. Code points not listed map
// to themselves.
#include <cstdint>
#include <span>

namespace quendrix::casedata {

// Code points first..last, every step-th, map to code point + delta.
struct Range {
  char32_t first;
  char32_t last;
  std::uint8_t step;
  std::int32_t delta;
};

// A code point that maps to several code points (zero-terminated).
struct Special {
  char32_t code;
  const char32_t* mapping;
};

// Ranges and specials are each sorted by code point and never overlap.
struct Mapping {
  std::span<const Range> ranges;
  std::span<const Special> specials;
};

extern const Mapping kFold;   // full case folding, without the Turkic mappings
extern const Mapping kUpper;  // full upper case
extern const Mapping kLower;  // full lower case

}  // namespace quendrix::casedata
