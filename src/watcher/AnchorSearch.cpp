#include "watcher/AnchorSearch.h"

#include <bit>

#include "watcher/TitleByteOdds.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quendrix {
namespace {

std::uint64_t Likelihood(std::string_view fragment, std::size_t offset) {
  return LikelihoodInTitles(fragment.substr(offset, AnchorSearch::kAnchorLength));
}

}  // namespace

bool AnchorSearch::Build(const std::vector<std::string_view>& fragments) {
  anchors_.clear();
  if (fragments.size() > kMaxFragments) return false;
  for (std::string_view fragment : fragments)
    if (fragment.size() < kAnchorLength) return false;
  for (std::string_view fragment : fragments) {
    std::size_t best = 0;
    for (std::size_t offset = 1; offset + kAnchorLength <= fragment.size(); ++offset)
      if (Likelihood(fragment, offset) < Likelihood(fragment, best)) best = offset;
    anchors_.push_back({std::string(fragment), best});
  }
  return true;
}

std::uint32_t AnchorSearch::Find(std::string_view text) const {
  std::uint32_t found = 0;
  std::size_t at = 0;
#if defined(__SSE2__)
  // Sixteen places at a time. The last sixteen of a text that is not a
  // multiple of them are tested together, less those tested before, so that
  // only a text too short for sixteen places is left to the byte by byte way.
  __m128i anchorBytes[kMaxFragments][kAnchorLength];
  for (std::size_t i = 0; i < anchors_.size(); ++i)
    for (std::size_t k = 0; k < kAnchorLength; ++k)
      anchorBytes[i][k] = _mm_set1_epi8(anchors_[i].fragment[anchors_[i].offset + k]);
  const auto places = [&](std::size_t start) {
    __m128i window[kAnchorLength];
    for (std::size_t k = 0; k < kAnchorLength; ++k)
      window[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + start + k));
    __m128i anchored = _mm_setzero_si128();
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
      __m128i here = _mm_cmpeq_epi8(window[0], anchorBytes[i][0]);
      for (std::size_t k = 1; k < kAnchorLength; ++k)
        here = _mm_and_si128(here, _mm_cmpeq_epi8(window[k], anchorBytes[i][k]));
      anchored = _mm_or_si128(anchored, here);
    }
    return static_cast<unsigned>(_mm_movemask_epi8(anchored));
  };
  const auto check = [&](std::size_t start, unsigned mask) {
    for (; mask != 0; mask &= mask - 1)
      found |= FoundAt(text, start + static_cast<std::size_t>(std::countr_zero(mask)));
  };
  constexpr std::size_t kBlock = 15 + kAnchorLength;  // the bytes that sixteen places read
  if (text.size() >= kBlock) {
    for (; at + kBlock <= text.size(); at += 16) check(at, places(at));
    const std::size_t last = text.size() - kBlock;  // at is past it, by 16 at most
    check(last, places(last) & (~0u << (at - last)));
    return found;
  }
#endif
  for (; at + kAnchorLength <= text.size(); ++at) found |= FoundAt(text, at);
  return found;
}

// The fragments whose anchor stands at `at` and which occur whole around it.
std::uint32_t AnchorSearch::FoundAt(std::string_view text, std::size_t at) const {
  std::uint32_t found = 0;
  for (std::size_t i = 0; i < anchors_.size(); ++i) {
    const Anchor& anchor = anchors_[i];
    if (at < anchor.offset || text.compare(at, kAnchorLength, anchor.fragment, anchor.offset, kAnchorLength) != 0)
      continue;
    if (text.substr(at - anchor.offset).starts_with(anchor.fragment)) found |= std::uint32_t{1} << i;
  }
  return found;
}

}  // namespace quendrix
