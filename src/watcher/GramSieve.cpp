#include "watcher/GramSieve.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "watcher/TitleByteOdds.h"

namespace quendrix {
namespace {

// The filter stays within the first-level data cache of most processors:
// 2^13 words are 32 KiB.
constexpr unsigned kMaxWordBits = 13;

}  // namespace

bool GramSieve::Build(const std::vector<std::string_view>& fragments) {
  Keep(fragments);
  if (!fragments.empty() && CanRunGramVectors(vectors_)) {
    const std::size_t shortest = std::min_element(fragments.begin(), fragments.end(), [](auto x, auto y) {
                                   return x.size() < y.size();
                                 })->size();
    // The widest stride the fragments allow, or a narrower one where too many
    // of them share the grams of every stretch they have.
    for (std::size_t stride : {4, 3, 2, 1}) {
      stride_ = stride;
      if (shortest >= kGramLength + stride - 1 && ChooseGrams()) {
        IndexGrams();
        return true;
      }
    }
  }
  Keep({});
  grams_.clear();
  return false;
}

// One block for all fragments keeps the few that are compared close together.
void GramSieve::Keep(const std::vector<std::string_view>& fragments) {
  bytes_.clear();
  fragmentStart_.assign(1, 0);
  for (std::string_view fragment : fragments) {
    bytes_ += fragment;
    fragmentStart_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  }
}

std::string_view GramSieve::Fragment(std::uint32_t i) const {
  return std::string_view(bytes_).substr(fragmentStart_[i], fragmentStart_[i + 1] - fragmentStart_[i]);
}

// Takes from each fragment the grams of one stretch of stride_ gram starts:
// of the stretches whose grams the fewest fragments before it have taken,
// the one least likely in a title. Says whether no gram was taken too often.
bool GramSieve::ChooseGrams() {
  grams_.clear();
  std::unordered_map<std::uint32_t, std::size_t> taken;
  const std::size_t span = stride_ + kGramLength - 1;
  for (std::uint32_t i = 0; i + 1 < fragmentStart_.size(); ++i) {
    const std::string_view fragment = Fragment(i);
    const auto cost = [&](std::size_t start) {
      std::size_t mostTaken = 0;
      for (std::size_t offset = start; offset < start + stride_; ++offset)
        mostTaken = std::max(mostTaken, taken[GramKeyAt(fragment.data() + offset)]);
      return std::pair(mostTaken, LikelihoodInTitles(fragment.substr(start, span)));
    };
    std::size_t best = 0;
    for (std::size_t start = 1; start + span <= fragment.size(); ++start)
      if (cost(start) < cost(best)) best = start;
    for (std::size_t offset = best; offset < best + stride_; ++offset) {
      const std::uint32_t key = GramKeyAt(fragment.data() + offset);
      if (++taken[key] > kMaxStretchesPerGram) return false;
      grams_.push_back({key, i, static_cast<std::uint32_t>(offset)});
    }
  }
  return true;
}

// Sets the grams' bits in the filter, and sorts the grams by their word, so
// that the grams of a word stand together. Two words per gram leave few bits
// set in any word, so that a gram that is not there rarely finds all three
// of its bits set.
void GramSieve::IndexGrams() {
  const std::size_t words =
      std::clamp<std::size_t>(std::bit_ceil(2 * grams_.size()), 64, std::size_t{1} << kMaxWordBits);
  wordShift_ = 32 - static_cast<unsigned>(std::countr_zero(words));
  const auto order = [this](const Gram& gram) { return std::pair(ProbeGram(gram.key, wordShift_).word, gram.key); };
  std::sort(grams_.begin(), grams_.end(), [&](const Gram& x, const Gram& y) { return order(x) < order(y); });
  filter_.assign(words, 0);
  firstGramOf_.assign(words + 1, 0);
  for (const Gram& gram : grams_) {
    const GramProbe probe = ProbeGram(gram.key, wordShift_);
    filter_[probe.word] |= probe.bits;
    ++firstGramOf_[probe.word + 1];
  }
  std::partial_sum(firstGramOf_.begin(), firstGramOf_.end(), firstGramOf_.begin());
}

bool GramSieve::Find(std::string_view text, std::vector<std::uint32_t>& found) const {
  std::uint32_t places[kMaxCandidates + 1];
  const std::size_t count = FindGramPlaces(text, Filter(), places, kMaxCandidates);
  if (count > kMaxCandidates) return false;
  for (std::size_t i = 0; i < count; ++i) FindAt(text, places[i], found);
  return true;
}

bool GramSieve::MayOccurUnfolded(std::string_view text) const {
  std::uint32_t place;
  return FindGramPlaces(text, Filter(), &place, 0) != 0;
}

GramFilter GramSieve::Filter() const { return {filter_.data(), wordShift_, stride_, vectors_}; }

// The fragments whose stretch has the key of the gram that stands at `at` and which
// occur whole around it.
void GramSieve::FindAt(std::string_view text, std::size_t at, std::vector<std::uint32_t>& found) const {
  const std::uint32_t key = GramKeyAt(text.data() + at);
  const std::uint32_t word = ProbeGram(key, wordShift_).word;
  for (std::uint32_t i = firstGramOf_[word]; i < firstGramOf_[word + 1]; ++i) {
    const Gram& gram = grams_[i];
    if (gram.key == key && at >= gram.offset && text.substr(at - gram.offset).starts_with(Fragment(gram.fragment)))
      found.push_back(gram.fragment);
  }
}

}  // namespace quendrix
