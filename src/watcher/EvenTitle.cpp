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

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// µ, which folds to the Greek mu.
constexpr unsigned char kMicroLead = 0xC2;
constexpr unsigned char kMicroEnd = 0xB5;

EvenCut CutByBytes(std::string_view text, std::size_t maxUnits) {
  std::size_t units = 0;
  unsigned char lead = 0;  // of the character whose second byte comes next
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (lead != 0) {
      if (!IsContinuation(byte) || (lead == kMicroLead && byte == kMicroEnd)) return {};
      lead = 0;
      continue;
    }
    if (byte == 0 || units++ == maxUnits) return {true, i};
    if (byte >= 0x80 && !IsEvenLead(byte)) return {};
    if (IsEvenLead(byte)) lead = byte;
  }
  if (lead != 0) return {};
  return {true, text.size()};
}

#if defined(QUENDRIX_EVEN_VECTORS)

constexpr std::size_t kBlock = 32;

// The place of the n-th bit set in bits, counted from 0.
unsigned NthBitSet(std::uint32_t bits, std::size_t n) {
  for (; n > 0; --n) bits &= bits - 1;
  return static_cast<unsigned>(std::countr_zero(bits));
}

__attribute__((target("avx2"))) inline std::uint32_t Mask(__m256i set) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(set));
}

// CutByBytes, 32 bytes at a time; a last short block is padded with zeros,
// which end the text where it ends.
__attribute__((target("avx2"))) EvenCut CutByVectors(std::string_view text, std::size_t maxUnits) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi8(1);
  const __m256i leadLatin = _mm256_set1_epi8(static_cast<char>(0xC3));
  const __m256i leadCyrillic = _mm256_set1_epi8(static_cast<char>(0xD1));
  const __m256i microLead = _mm256_set1_epi8(static_cast<char>(kMicroLead));
  const __m256i microEnd = _mm256_set1_epi8(static_cast<char>(kMicroEnd));
  const __m256i belowLeads = _mm256_set1_epi8(static_cast<char>(0xC0));
  std::size_t units = 0;
  std::uint32_t leadBefore = 0;   // whether the block before ends in an even lead
  std::uint32_t microBefore = 0;  // in µ's lead
  for (std::size_t at = 0; at < text.size(); at += kBlock) {
    __m256i bytes;
    if (at + kBlock <= text.size()) {
      bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text.data() + at));
    } else {
      char padded[kBlock] = {};
      std::memcpy(padded, text.data() + at, text.size() - at);
      bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded));
    }
    const std::uint32_t zeros = Mask(_mm256_cmpeq_epi8(bytes, zero));
    const __m256i paired = _mm256_or_si256(bytes, one);
    const std::uint32_t leads =
        Mask(_mm256_or_si256(_mm256_cmpeq_epi8(paired, leadLatin), _mm256_cmpeq_epi8(paired, leadCyrillic)));
    // Signed, the continuation bytes are those below 0xC0.
    const std::uint32_t continuations = Mask(_mm256_cmpgt_epi8(belowLeads, bytes));
    const std::uint32_t microLeads = Mask(_mm256_cmpeq_epi8(bytes, microLead));
    const std::uint32_t afterLeads = (leads << 1) | leadBefore;
    if (leadBefore != 0 && (continuations & 1) == 0) return {};
    // Each lead but the last of the block is checked here, the last at the
    // start of the next block.
    const std::uint32_t unevenBytes = (Mask(bytes) & ~continuations & ~leads) | (continuations & ~afterLeads) |
                                      (leads & ~(continuations >> 1) & 0x7FFFFFFFu) |
                                      (((microLeads << 1) | microBefore) & Mask(_mm256_cmpeq_epi8(bytes, microEnd)));
    leadBefore = leads >> 31;
    microBefore = microLeads >> 31;
    const std::uint32_t starts = ~afterLeads;
    std::uint32_t ends = zeros;
    const auto startCount = static_cast<std::size_t>(std::popcount(starts));
    if (maxUnits - units < startCount) ends |= std::uint32_t{1} << NthBitSet(starts, maxUnits - units);
    const std::uint32_t before = ends == 0 ? ~std::uint32_t{0} : (ends & -ends) - 1;
    if ((unevenBytes & before) != 0) return {};
    if (ends != 0) return {true, at + static_cast<std::size_t>(std::countr_zero(ends))};
    units += startCount;
  }
  if (leadBefore != 0) return {};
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
