#pragma once
// Tells which of many fragments occur in a text, in one pass over the text
// (an Aho-Corasick automaton), so that a title is scanned once however many
// entries there are. Bytes are matched exactly; the caller brings fragments
// and text into the same case.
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

namespace quendrix {

class FragmentMatcher {
 public:
  static constexpr std::size_t kDefaultDenseCells = std::size_t{1} << 18;
  explicit FragmentMatcher(std::size_t denseCells = kDefaultDenseCells);

  // Fragment i stands for entry i. An empty fragment matches nothing.
  void Build(const std::vector<std::string>& fragments);
  // Fills entries with every entry whose fragment occurs in text, each once,
  // in ascending order.
  void Find(std::string_view text, std::vector<int>& entries);

 private:
  using State = std::uint32_t;
  using ByteClass = std::uint16_t;  // 0 for bytes that occur in no fragment
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  std::vector<std::string_view> GroupDistinct(const std::vector<std::string>& fragments);
  void AssignClasses(const std::vector<std::string_view>& distinct);
  void BuildTrie(const std::vector<std::string_view>& distinct);
  State AddChild(State parent, ByteClass byteClass);
  void Link();
  void FillDenseRow(State state);
  State Step(State state, ByteClass byteClass) const;
  void Report(State state);
  void NextGeneration();

  std::size_t denseCells_;
  std::array<ByteClass, 256> classOf_{};
  std::uint32_t classCount_ = 1;

  // Per state; states are numbered breadth first, so the children of a state
  // are consecutive, in ascending class, and every failure link points to a
  // lower number.
  std::vector<ByteClass> inClass_;      // class of the edge from the parent
  std::vector<State> firstChild_;
  std::vector<std::uint16_t> childCount_;
  std::vector<State> fail_;
  std::vector<std::uint32_t> fragmentAt_;  // distinct fragment ending here, or kNone
  std::vector<State> output_;              // nearest state on the failure chain (itself included) where a fragment ends
  State denseStates_ = 1;                  // states below this number have a full row
  std::vector<State> dense_;

  // Distinct fragment d stands for entries_[firstEntry_[d] .. firstEntry_[d + 1]).
  std::vector<std::uint32_t> firstEntry_;
  std::vector<int> entries_;

  // Scratch of Find, kept to spare an allocation per text.
  std::vector<std::uint32_t> seen_;  // generation in which a distinct fragment was last found
  std::uint32_t generation_ = 0;
  std::vector<std::uint32_t> found_;
};

}  // namespace quendrix
