#pragma once
// Tells which of many fragments occur in a text, several times faster than
// the automaton steps through it, when every fragment has four bytes or more.
//
// Each fragment chooses a short stretch of itself, one whose grams few other
// fragments chose and, of those, the one least likely in a window title, and
// puts the keys of the four-byte grams that start in it (GramKeyAt) into a
// small Bloom filter: three bits per gram, all in one 32-bit word, so that
// one load tells whether a gram may be there. A text is tested only at every stride-th place, eight
// places at a time with one gather; the stretch is one stride long, so every
// occurrence of a fragment has one of its stretch's grams on a tested place.
// Where a gram's key passes the filter, the fragments with that very key
// are compared whole. The stride is 4, 3, 2 or 1, the widest that the shortest
// fragment allows and that lets no gram be chosen too often.
//
// It needs a processor with AVX2; without, Build declines the fragments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "watcher/GramScan.h"

namespace quendrix {

class GramSieve {
 public:
  // Scans with the given vectors; Build declines every set of fragments if
  // this processor does not run them.
  explicit GramSieve(GramVectors vectors = WidestGramVectors()) : vectors_(vectors) {}

  // Beyond this many stretches sharing a gram, comparing their fragments
  // wherever that gram stands would cost more than the automaton's scan.
  static constexpr std::size_t kMaxStretchesPerGram = 16;
  // Beyond this many places to compare in one text, the automaton is faster.
  static constexpr std::size_t kMaxCandidates = 32;

  // Takes the fragments if it can search for them: each of kGramLength bytes
  // or more, a stretch in each that shares no gram with too many others, and
  // a processor that can run the search. Says whether it took them.
  bool Build(const std::vector<std::string_view>& fragments);
  // Appends to found the fragments that occur in text, fragment i as i, some
  // perhaps more than once. Returns false, with found holding an unknown
  // part of them, when the text has too many places to compare.
  bool Find(std::string_view text, std::vector<std::uint32_t>& found) const;
  // Says whether any fragment may occur in a text whose case is not yet
  // folded, which CutEvenTitle found even: false only where none occurs in
  // its folding. The fragments' grams are keyed so that such a text's keys
  // are those of its folding, byte for byte.
  bool MayOccurUnfolded(std::string_view text) const;

 private:
  struct Gram {
    std::uint32_t key;
    std::uint32_t fragment;
    std::uint32_t offset;  // where the gram starts in the fragment
  };
  void Keep(const std::vector<std::string_view>& fragments);
  std::string_view Fragment(std::uint32_t i) const;
  GramFilter Filter() const;
  bool ChooseGrams();
  void IndexGrams();
  void FindAt(std::string_view text, std::size_t at, std::vector<std::uint32_t>& found) const;

  std::string bytes_;                         // the fragments one after the other
  std::vector<std::uint32_t> fragmentStart_;  // fragment i is bytes_[fragmentStart_[i] .. fragmentStart_[i + 1])
  std::vector<Gram> grams_;                   // sorted by their word in filter_, then by key
  std::vector<std::uint32_t> filter_;
  std::vector<std::uint32_t> firstGramOf_;  // the grams of word w are grams_[firstGramOf_[w] .. firstGramOf_[w + 1])
  unsigned wordShift_ = 0;                  // a gram's word is its first hash shifted right by this
  std::size_t stride_ = 1;
  GramVectors vectors_;
};

}  // namespace quendrix
