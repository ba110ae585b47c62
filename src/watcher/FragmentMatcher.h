#pragma once
// Tells which of many fragments occur in a text, in one pass over the text
// (an Aho-Corasick automaton), so that a title is scanned once however many
// entries there are. It compares bytes: the caller folds the case of the
// fragments and of the text alike beforehand.
//
// Two faster searches take the fragments when they can: AnchorSearch a few
// fragments of three bytes or more, GramSieve more fragments of four bytes or
// more.
//
// Memory stays linear in the fragments' total length: the shallow states,
// where a scan spends nearly all of its time, get full transition rows over
// the alphabet of bytes that occur in any fragment, within a fixed budget of
// cells; deeper states keep only their children and fall back along their
// failure links.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "watcher/AnchorSearch.h"
#include "watcher/GramSieve.h"

namespace quendrix {

class FragmentMatcher {
 public:
  static constexpr std::size_t kDefaultDenseCells = std::size_t{1} << 19;
  explicit FragmentMatcher(std::size_t denseCells = kDefaultDenseCells);

  // Fragment i stands for entry i. An empty fragment matches nothing.
  void Build(const std::vector<std::string>& fragments);
  // Fills entries with every entry whose fragment occurs in text, each once,
  // in ascending order.
  void Find(std::string_view text, std::vector<int>& entries);

  // Whether the sieve searches, which can tell of an even title
  // (CutEvenTitle) before its case is folded that none of the fragments is
  // in it.
  bool SearchesUnfolded() const { return search_ == Search::Sieve; }
  // False only where no fragment occurs in the folding of text, an even
  // title; for SearchesUnfolded() only.
  bool MayOccurUnfolded(std::string_view text) const { return sieve_.MayOccurUnfolded(text); }
  enum class Search { Automaton, Anchors, Sieve };
  // The way Find searches for the fragments of the last Build.
  Search UsedSearch() const { return search_; }

 private:
  using State = std::uint32_t;
  using ByteClass = std::uint16_t;  // 0 for bytes that occur in no fragment
  // A state as a scan carries it, chosen so that a step through a full row
  // is one addition and one load: a state with a row is its row's offset in
  // dense_, a state without one is sparseBase_ plus how far it lies past the
  // last state with a row. kHasOutput marks a state where a fragment ends.
  using Code = std::uint32_t;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr Code kHasOutput = Code{1} << 31;
  // Keeps every code below kHasOutput, for fragments of any sane total length.
  static constexpr std::size_t kMaxDenseCells = std::size_t{1} << 30;

  // Building (FragmentMatcherBuild.cpp).
  std::vector<std::string_view> GroupDistinct(const std::vector<std::string>& fragments);
  void AssignClasses(const std::vector<std::string_view>& distinct);
  void BuildTrie(const std::vector<std::string_view>& distinct);
  State AddChild(State parent, ByteClass byteClass);
  void LinkFailures();
  void LinkOutputs();
  void FillDenseRows();
  State ChildOf(State state, ByteClass byteClass) const;
  Code CodeOf(State state) const;
  State StateOf(Code code) const;

  // Scanning (FragmentMatcher.cpp).
  class Stepper;
  bool Sift(std::string_view text);
  void Scan(std::string_view text);
  template <std::size_t kParts>
  void ScanInParts(std::string_view text);
  void ScanWhole(std::string_view text);
  Code SparseStep(Code code, ByteClass byteClass) const;
  void ReportAt(Code code);
  void NextGeneration();

  std::size_t denseCells_;
  std::array<ByteClass, 256> classOf_{};
  std::uint32_t classCount_ = 1;
  std::size_t longest_ = 0;

  // Per state; states are numbered breadth first, so the children of a state
  // are consecutive, in ascending class, and every failure link points to a
  // lower number.
  std::vector<ByteClass> inClass_;  // class of the edge from the parent
  std::vector<State> firstChild_;
  std::vector<std::uint16_t> childCount_;
  std::vector<State> fail_;
  std::vector<std::uint32_t> fragmentAt_;  // distinct fragment ending here, or kNone
  std::vector<State> output_;              // nearest state on the failure chain (itself included) where a fragment ends

  // Full rows of the states below denseStates_, one cell per class and no
  // more, so that the rows the scan keeps visiting take as little cache as
  // they can; a code names its row by offset, so a step never multiplies.
  State denseStates_ = 1;
  Code sparseBase_ = 1;
  std::vector<Code> dense_;

  // Distinct fragment d stands for entries_[firstEntry_[d] .. firstEntry_[d + 1]).
  std::vector<std::uint32_t> firstEntry_;
  std::vector<int> entries_;

  // The automaton waits unused while anchors_ has the fragments, and serves
  // sieve_ only for the texts it gives up on.
  AnchorSearch anchors_;
  GramSieve sieve_;
  Search search_ = Search::Automaton;

  // Scratch of Find, kept to spare an allocation per text.
  std::vector<std::uint32_t> seen_;  // generation in which a distinct fragment was last found
  std::uint32_t generation_ = 0;
  std::vector<std::uint32_t> found_;
};

}  // namespace quendrix
