#include "watcher/GramScan.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define QUENDRIX_GRAM_VECTORS 1
#include <immintrin.h>
#endif

namespace quendrix {
namespace {

constexpr std::uint32_t kSpreadA = 0x9E3779B1u;
constexpr std::uint32_t kSpreadB = 0x85EBCA77u;

// A byte's key. ASCII takes the case bit: a letter keys as its folding. A
// continuation byte of UTF-8 takes the bits in which the second bytes of the
// two-byte letters and their foldings differ, those of Latin-1 and of basic
// Cyrillic. A lead byte keys as kLeadKey, and so does "s", as ß folds to
// "ss".
constexpr unsigned char kCaseBit = 0x20;
constexpr unsigned char kContinuationBits = 0x31;
constexpr unsigned char kLeadKey = 0xBF;
constexpr unsigned char kLowerS = 's';

unsigned char KeyOf(unsigned char byte) {
  if (byte >= 0xC0) return kLeadKey;
  if (byte >= 0x80) return byte | kContinuationBits;
  const auto key = static_cast<unsigned char>(byte | kCaseBit);
  return key == kLowerS ? kLeadKey : key;
}

// The places that passed, up to one more than there is room for; a place
// whose gram runs past the end of the text does not count.
class Places {
 public:
  Places(std::uint32_t* places, std::size_t maxPlaces, std::size_t textSize)
      : places_(places), maxPlaces_(maxPlaces), textSize_(textSize) {}
  // Says whether there is room for more.
  bool Add(std::size_t place) {
    if (place + kGramLength > textSize_) return true;
    places_[count_++] = static_cast<std::uint32_t>(place);
    return count_ <= maxPlaces_;
  }
  std::size_t Count() const { return count_; }

 private:
  std::uint32_t* places_;
  std::size_t maxPlaces_;
  std::size_t textSize_;
  std::size_t count_ = 0;
};

}  // namespace

std::uint32_t GramKeyAt(const char* at) {
  unsigned char keys[kGramLength];
  for (std::size_t i = 0; i < kGramLength; ++i) keys[i] = KeyOf(static_cast<unsigned char>(at[i]));
  std::uint32_t gram;
  std::memcpy(&gram, keys, kGramLength);
  return gram;
}

// The word from the high bits of one hash; the bits from bits of both hashes
// that the word leaves.
GramProbe ProbeGram(std::uint32_t key, unsigned wordShift) {
  const std::uint32_t a = key * kSpreadA;
  const std::uint32_t b = key * kSpreadB;
  return {a >> wordShift, (1u << (b >> 27)) | (1u << ((b >> 22) & 31)) | (1u << ((a >> 13) & 31))};
}

GramVectors WidestGramVectors() {
  static const GramVectors widest = CanRunGramVectors(GramVectors::kAvx2) ? GramVectors::kAvx2 : GramVectors::kNone;
  return widest;
}

#if defined(QUENDRIX_GRAM_VECTORS)

#define QUENDRIX_AVX2 __attribute__((target("avx2")))

namespace {

// ProbeGram, eight grams at a time, and KeyOf, 32 bytes at a time.
struct Probes {
  __m256i spreadA, spreadB, one, low5, caseBit, highBits, lowerS, leadKey;
  __m128i wordShift;
};

QUENDRIX_AVX2 Probes ProbesFor(unsigned wordShift) {
  return {_mm256_set1_epi32(static_cast<int>(kSpreadA)),
          _mm256_set1_epi32(static_cast<int>(kSpreadB)),
          _mm256_set1_epi32(1),
          _mm256_set1_epi32(31),
          _mm256_set1_epi8(static_cast<char>(kCaseBit)),
          _mm256_set1_epi8(static_cast<char>(kContinuationBits & ~kCaseBit)),
          _mm256_set1_epi8(static_cast<char>(kLowerS)),
          _mm256_set1_epi8(static_cast<char>(kLeadKey)),
          _mm_cvtsi32_si128(static_cast<int>(wordShift))};
}

// The spacing of the eight places that one probe tests: the stride 3 takes
// places three bytes apart, the others four, as the grams load.
template <std::size_t kStride>
constexpr std::size_t kLaneSpacing = kStride == 3 ? 3 : 4;

// The grams at at, at + spacing, ..., at + 7 * spacing. Four-byte spacing is
// one load. Three-byte spacing takes the grams of two 16-byte loads apart;
// the second starts at at + 9, not at + 12, so that it ends where the last
// gram does and the block reads no further than kBlockReads.
template <std::size_t kStride>
QUENDRIX_AVX2 __attribute__((always_inline)) inline __m256i GramsAt(const char* at) {
  if constexpr (kLaneSpacing<kStride> == 4) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  } else {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 9));
    const __m256i both = _mm256_set_m128i(high, low);
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12,  //
                                            3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 14, 15);
    return _mm256_shuffle_epi8(both, spread);
  }
}

// KeyOf, byte by byte. Every byte takes the case bit, those above 0x7F the
// continuation bits as well, which take lead bytes above kLeadKey; an "s"
// compares equal to all ones. The minimum takes both down to kLeadKey.
QUENDRIX_AVX2 __attribute__((always_inline)) inline __m256i Keys(__m256i grams, const Probes& p) {
  const __m256i high = _mm256_cmpgt_epi8(_mm256_setzero_si256(), grams);
  const __m256i key = _mm256_or_si256(_mm256_or_si256(grams, p.caseBit), _mm256_and_si256(high, p.highBits));
  return _mm256_min_epu8(_mm256_max_epu8(key, _mm256_cmpeq_epi8(key, p.lowerS)), p.leadKey);
}

// Which of the eight keys pass the filter, as bits 0 to 7.
QUENDRIX_AVX2 __attribute__((always_inline)) inline unsigned Passing(__m256i key, const std::uint32_t* words,
                                                                     const Probes& p) {
  const __m256i a = _mm256_mullo_epi32(key, p.spreadA);
  const __m256i b = _mm256_mullo_epi32(key, p.spreadB);
  __m256i bits = _mm256_sllv_epi32(p.one, _mm256_srli_epi32(b, 27));
  bits = _mm256_or_si256(bits, _mm256_sllv_epi32(p.one, _mm256_and_si256(_mm256_srli_epi32(b, 22), p.low5)));
  bits = _mm256_or_si256(bits, _mm256_sllv_epi32(p.one, _mm256_and_si256(_mm256_srli_epi32(a, 13), p.low5)));
  const __m256i word = _mm256_i32gather_epi32(reinterpret_cast<const int*>(words), _mm256_srl_epi32(a, p.wordShift), 4);
  const __m256i passed = _mm256_cmpeq_epi32(_mm256_and_si256(word, bits), bits);
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(passed)));
}

// A block holds eight places per probe, kLaneSpacing / kStride probes.
template <std::size_t kStride>
constexpr std::size_t kBlock = 8 * kLaneSpacing<kStride>;
// The bytes that a block reads: up to the end of the gram at its last place.
template <std::size_t kStride>
constexpr std::size_t kBlockReads = kBlock<kStride> - kStride + kGramLength;

// Tests the places of a block of kBlock at bytes, which stand at `at` in the
// text, those before `from` excepted. Nearly every block has no place that
// passes, so its places are all tested before any is looked at.
template <std::size_t kStride>
QUENDRIX_AVX2 __attribute__((always_inline)) inline bool TestBlock(const char* bytes, std::size_t at, std::size_t from,
                                                                   const std::uint32_t* words, const Probes& p,
                                                                   Places& places) {
  constexpr std::size_t kSpacing = kLaneSpacing<kStride>;
  constexpr std::size_t kLoads = kSpacing / kStride;
  unsigned passing[kLoads];
  unsigned any = 0;
  for (std::size_t r = 0; r < kLoads; ++r)
    any |= passing[r] = Passing(Keys(GramsAt<kStride>(bytes + r * kStride), p), words, p);
  if (any == 0) return true;
  for (std::size_t r = 0; r < kLoads; ++r)
    for (unsigned mask = passing[r]; mask != 0; mask &= mask - 1) {
      const std::size_t place = at + r * kStride + kSpacing * static_cast<std::size_t>(std::countr_zero(mask));
      if (place >= from && !places.Add(place)) return false;
    }
  return true;
}

template <std::size_t kStride>
QUENDRIX_AVX2 void FindPlaces(std::string_view text, const GramFilter& filter, Places& places) {
  const Probes p = ProbesFor(filter.wordShift);
  std::size_t at = 0;
  for (; at + kBlockReads<kStride> <= text.size(); at += kBlock<kStride>)
    if (!TestBlock<kStride>(text.data() + at, at, at, filter.words, p, places)) return;
  if (at + kGramLength > text.size()) return;
  // The last places: a block that ends with the text and overlaps the one
  // before, on the same places modulo kStride; a text too short for one
  // block is copied and padded with zeros.
  if (at != 0) {
    const std::size_t last = (text.size() - kBlockReads<kStride>) / kStride * kStride;
    TestBlock<kStride>(text.data() + last, last, at, filter.words, p, places);
    return;
  }
  char padded[kBlockReads<kStride>] = {};
  std::memcpy(padded, text.data(), text.size());
  TestBlock<kStride>(padded, 0, 0, filter.words, p, places);
}

}  // namespace

bool CanRunGramVectors(GramVectors vectors) { return vectors == GramVectors::kAvx2 && __builtin_cpu_supports("avx2"); }

std::size_t FindGramPlaces(std::string_view text, const GramFilter& filter, std::uint32_t* places,
                           std::size_t maxPlaces) {
  Places found(places, maxPlaces, text.size());
  switch (filter.stride) {
    case 4:
      FindPlaces<4>(text, filter, found);
      break;
    case 3:
      FindPlaces<3>(text, filter, found);
      break;
    case 2:
      FindPlaces<2>(text, filter, found);
      break;
    default:
      FindPlaces<1>(text, filter, found);
      break;
  }
  return found.Count();
}

#else

bool CanRunGramVectors(GramVectors) { return false; }

std::size_t FindGramPlaces(std::string_view, const GramFilter&, std::uint32_t*, std::size_t) { return 0; }

#endif

}  // namespace quendrix
