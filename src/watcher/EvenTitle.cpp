#include "watcher/EvenTitle.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define QUENDRIX_EVEN_VECTORS 1
#include <immintrin.h>
#endif

namespace quendrix {
namespace {

// The lead bytes of the characters U+0080 to U+00FF and U+0400 to U+047F.
bool IsEvenLead(unsigned char byte) { return (byte | 1) == 0xC3 || (byte | 1) == 0xD1; }

// The lead byte of the punctuation U+2000 to U+207F, whose second byte is
// 0x80 or 0x81.
constexpr unsigned char kPunctuationLead = 0xE2;
bool IsPunctuationSecond(unsigned char byte) { return (byte | 1) == 0x81; }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// µ, which folds to the Greek mu.
constexpr unsigned char kMicroLead = 0xC2;
constexpr unsigned char kMicroEnd = 0xB5;

EvenCut CutByBytes(std::string_view text, std::size_t maxUnits) {
  std::size_t units = 0;
  unsigned char lead = 0;  // of the character under way
  std::size_t due = 0;     // how many of its bytes are still to come
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (due > 0) {
      const bool second = lead == kPunctuationLead && due == 2;
      if (!IsContinuation(byte) || (lead == kMicroLead && byte == kMicroEnd) || (second && !IsPunctuationSecond(byte)))
        return {};
      --due;
      continue;
    }
    if (byte == 0 || units++ == maxUnits) return {true, i};
    if (byte >= 0x80 && !IsEvenLead(byte) && byte != kPunctuationLead) return {};
    lead = byte;
    due = byte == kPunctuationLead ? 2 : byte >= 0x80 ? 1 : 0;
  }
  if (due > 0) return {};
  return {true, text.size()};
}

#if defined(QUENDRIX_EVEN_VECTORS)

constexpr std::size_t kBlock = 32;

// The place of the n-th bit set in bits, counted from 0.
unsigned NthBitSet(std::uint32_t bits, std::size_t n) {
  for (; n > 0; --n) bits &= bits - 1;
  return static_cast<unsigned>(std::countr_zero(bits));
}

#define QUENDRIX_AVX2 __attribute__((target("avx2")))

QUENDRIX_AVX2 inline std::uint32_t Mask(__m256i set) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(set)); }

QUENDRIX_AVX2 inline std::uint32_t Equal(__m256i bytes, unsigned char value) {
  return Mask(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(static_cast<char>(value))));
}

// CutByBytes, 32 bytes at a time; a last short block is padded with zeros,
// which end the text where it ends. A character may run on into the next
// block: the bits that a block carries over tell which of the next one's
// first two bytes must continue it.
QUENDRIX_AVX2 EvenCut CutByVectors(std::string_view text, std::size_t maxUnits) {
  std::size_t units = 0;
  std::uint32_t secondsBefore = 0;      // the next block's bytes that come second in a character
  std::uint32_t punctuationBefore = 0;  // of them, those of punctuation
  std::uint32_t thirdsBefore = 0;       // the next block's bytes that come third
  std::uint32_t microBefore = 0;        // whether the block before ends in µ's lead
  for (std::size_t at = 0; at < text.size(); at += kBlock) {
    __m256i bytes;
    if (at + kBlock <= text.size()) {
      bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text.data() + at));
    } else {
      char padded[kBlock] = {};
      std::memcpy(padded, text.data() + at, text.size() - at);
      bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded));
    }
    const __m256i paired = _mm256_or_si256(bytes, _mm256_set1_epi8(1));
    const std::uint32_t zeros = Equal(bytes, 0);
    const std::uint32_t evenLeads = Equal(paired, 0xC3) | Equal(paired, 0xD1);
    const std::uint32_t punctuationLeads = Equal(bytes, kPunctuationLead);
    const std::uint32_t leads = evenLeads | punctuationLeads;
    // Signed, the continuation bytes are those below 0xC0.
    const std::uint32_t continuations = Mask(_mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(0xC0)), bytes));
    const std::uint32_t microLeads = Equal(bytes, kMicroLead);

    const std::uint32_t seconds = (leads << 1) | secondsBefore;
    const std::uint32_t punctuationSeconds = (punctuationLeads << 1) | punctuationBefore;
    const std::uint32_t thirds = (punctuationLeads << 2) | thirdsBefore;
    const std::uint32_t continuing = seconds | thirds;
    // A byte that should continue a character and does not, looked at as far
    // as the end, where a zero may stand in for it; a character that is not
    // even, or a byte that continues nothing, before the end.
    const std::uint32_t broken = (continuing & ~continuations) | (punctuationSeconds & ~Equal(paired, 0x81)) |
                                 (((microLeads << 1) | microBefore) & Equal(bytes, kMicroEnd));
    const std::uint32_t uneven = (Mask(bytes) & ~continuations & ~leads) | (continuations & ~continuing);
    secondsBefore = leads >> 31;
    punctuationBefore = punctuationLeads >> 31;
    thirdsBefore = punctuationLeads >> 30;
    microBefore = microLeads >> 31;

    const std::uint32_t starts = ~continuing;
    std::uint32_t ends = zeros;
    const auto startCount = static_cast<std::size_t>(std::popcount(starts));
    if (maxUnits - units < startCount) ends |= std::uint32_t{1} << NthBitSet(starts, maxUnits - units);
    const std::uint32_t end = ends & -ends;
    const std::uint32_t before = ends == 0 ? ~std::uint32_t{0} : end - 1;
    const std::uint32_t throughEnd = ends == 0 ? ~std::uint32_t{0} : before | end;
    if ((uneven & before) != 0 || (broken & throughEnd) != 0) return {};
    if (ends != 0) return {true, at + static_cast<std::size_t>(std::countr_zero(ends))};
    units += startCount;
  }
  if ((secondsBefore | thirdsBefore) != 0) return {};
  return {true, text.size()};
}

#endif

}  // namespace

EvenCut CutEvenTitle(std::string_view text, std::size_t maxUnits, GramVectors vectors) {
#if defined(QUENDRIX_EVEN_VECTORS)
  if (vectors != GramVectors::kNone && CanRunGramVectors(vectors)) return CutByVectors(text, maxUnits);
#endif
  return CutByBytes(text, maxUnits);
}

}  // namespace quendrix
