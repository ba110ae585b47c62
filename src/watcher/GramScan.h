#pragma once
// The places of a text whose four-byte grams have keys in a Bloom filter of
// 32-bit words, three bits per gram in one word, tested eight places at a
// time with AVX2. GramSieve builds the filter and compares what passes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quendrix {

constexpr std::size_t kGramLength = 4;

// The vector instructions a scan uses: none, or AVX2. Sixteen places a
// gather with AVX-512 measured slower than eight, keys and all.
enum class GramVectors { kNone, kAvx2 };
// Whether this processor runs them: for kAvx2, an x86-64 one with AVX2.
bool CanRunGramVectors(GramVectors vectors);
// kAvx2 if this processor runs it, else kNone.
GramVectors WidestGramVectors();

// The key of the gram that starts at `at`, as the vectors take it: its four
// bytes with the case of ASCII letters ignored and the bytes above 0x7F in
// fewer kinds. So a text keys as its case folding does where each of its
// characters folds to as many bytes (see CutEvenTitle).
std::uint32_t GramKeyAt(const char* at);

// Where a gram's key lives in the filter: its word, and its bits in that word.
struct GramProbe {
  std::uint32_t word;
  std::uint32_t bits;
};
// A filter of 2^(32 - wordShift) words.
GramProbe ProbeGram(std::uint32_t key, unsigned wordShift);

struct GramFilter {
  const std::uint32_t* words;
  unsigned wordShift;
  std::size_t stride;   // 1 to 4: only the places that are its multiples are tested
  GramVectors vectors;  // kAvx2, which this processor must run
};

// Writes to places, in no particular order, the tested places of text that
// hold a whole gram whose key passes the filter, and returns how many. Stops
// after maxPlaces + 1 of them, so that places must have room for as many.
std::size_t FindGramPlaces(std::string_view text, const GramFilter& filter, std::uint32_t* places,
                           std::size_t maxPlaces);

}  // namespace quendrix
