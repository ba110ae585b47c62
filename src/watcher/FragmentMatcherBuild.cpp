#include <algorithm>
#include <numeric>

#include "watcher/FragmentMatcher.h"

namespace quendrix {

FragmentMatcher::FragmentMatcher(std::size_t denseCells) : denseCells_(std::min(denseCells, kMaxDenseCells)) { Build({}); }

void FragmentMatcher::Build(const std::vector<std::string>& fragments) {
  const std::vector<std::string_view> distinct = GroupDistinct(fragments);
  AssignClasses(distinct);
  BuildTrie(distinct);
  LinkFailures();
  LinkOutputs();
  FillDenseRows();
  longest_ = 0;
  for (std::string_view fragment : distinct) longest_ = std::max(longest_, fragment.size());
  seen_.assign(distinct.size(), 0);
  generation_ = 0;
  if (anchors_.Build(distinct)) {
    search_ = Search::Anchors;
    sieve_.Build({});  // lets go of the fragments of an earlier build
  } else if (sieve_.Build(distinct)) {
    search_ = Search::Sieve;
  } else {
    search_ = Search::Automaton;
  }
}

// Identical fragments share one path through the automaton. Sorting them also
// lets the trie be laid out breadth first in BuildTrie.
std::vector<std::string_view> FragmentMatcher::GroupDistinct(const std::vector<std::string>& fragments) {
  std::vector<int> order;
  for (std::size_t i = 0; i < fragments.size(); ++i)
    if (!fragments[i].empty()) order.push_back(static_cast<int>(i));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return fragments[a] < fragments[b]; });

  std::vector<std::string_view> distinct;
  firstEntry_.clear();
  entries_.clear();
  for (int entry : order) {
    if (distinct.empty() || distinct.back() != fragments[entry]) {
      distinct.push_back(fragments[entry]);
      firstEntry_.push_back(static_cast<std::uint32_t>(entries_.size()));
    }
    entries_.push_back(entry);
  }
  firstEntry_.push_back(static_cast<std::uint32_t>(entries_.size()));
  return distinct;
}

// Classes follow byte order, so that sorted fragments give children in
// ascending class.
void FragmentMatcher::AssignClasses(const std::vector<std::string_view>& distinct) {
  std::array<bool, 256> present{};
  for (std::string_view fragment : distinct)
    for (char c : fragment) present[static_cast<unsigned char>(c)] = true;
  classCount_ = 1;
  for (int b = 0; b < 256; ++b) classOf_[b] = present[b] ? static_cast<ByteClass>(classCount_++) : 0;
}

// Builds one depth at a time over the sorted fragments: fragments that share a
// prefix stand together, so each depth's new states come out grouped by
// parent and ordered by class.
void FragmentMatcher::BuildTrie(const std::vector<std::string_view>& distinct) {
  inClass_.assign(1, 0);
  firstChild_.assign(1, 0);
  childCount_.assign(1, 0);
  fragmentAt_.assign(1, kNone);

  std::vector<State> reached(distinct.size(), 0);
  std::vector<std::uint32_t> active(distinct.size());
  std::iota(active.begin(), active.end(), 0u);
  for (std::size_t depth = 0; !active.empty(); ++depth) {
    State lastParent = kNone;
    ByteClass lastClass = 0;
    State lastChild = 0;
    for (std::uint32_t d : active) {
      const ByteClass byteClass = classOf_[static_cast<unsigned char>(distinct[d][depth])];
      if (reached[d] != lastParent || byteClass != lastClass) {
        lastParent = reached[d];
        lastClass = byteClass;
        lastChild = AddChild(lastParent, byteClass);
      }
      reached[d] = lastChild;
      if (distinct[d].size() == depth + 1) fragmentAt_[lastChild] = d;
    }
    std::erase_if(active, [&](std::uint32_t d) { return distinct[d].size() == depth + 1; });
  }
}

FragmentMatcher::State FragmentMatcher::AddChild(State parent, ByteClass byteClass) {
  const auto child = static_cast<State>(inClass_.size());
  inClass_.push_back(byteClass);
  firstChild_.push_back(0);
  childCount_.push_back(0);
  fragmentAt_.push_back(kNone);
  if (childCount_[parent] == 0) firstChild_[parent] = child;
  ++childCount_[parent];
  return child;
}

// In breadth-first order the failure link of a state's parent, and every
// link along its chain, is known before the state itself is reached. The
// root's children fail to the root.
void FragmentMatcher::LinkFailures() {
  fail_.assign(inClass_.size(), 0);
  for (State s = 1; s < inClass_.size(); ++s) {
    for (State child = firstChild_[s]; child < firstChild_[s] + childCount_[s]; ++child) {
      State t = fail_[s];
      State next = ChildOf(t, inClass_[child]);
      while (next == kNone && t != 0) {
        t = fail_[t];
        next = ChildOf(t, inClass_[child]);
      }
      fail_[child] = next == kNone ? 0 : next;
    }
  }
}

void FragmentMatcher::LinkOutputs() {
  output_.assign(inClass_.size(), kNone);
  for (State s = 1; s < inClass_.size(); ++s) output_[s] = fragmentAt_[s] != kNone ? s : output_[fail_[s]];
}

// A state's row is its failure state's row with its own children put in.
void FragmentMatcher::FillDenseRows() {
  const auto states = static_cast<State>(inClass_.size());
  denseStates_ = static_cast<State>(std::clamp<std::size_t>(denseCells_ / classCount_, 1, states));
  sparseBase_ = denseStates_ * classCount_;
  dense_.assign(sparseBase_, 0);
  for (State s = 0; s < denseStates_; ++s) {
    Code* row = &dense_[std::size_t{s} * classCount_];
    if (s != 0) std::copy_n(&dense_[std::size_t{fail_[s]} * classCount_], classCount_, row);
    for (State child = firstChild_[s]; child < firstChild_[s] + childCount_[s]; ++child)
      row[inClass_[child]] = CodeOf(child);
  }
}

}  // namespace quendrix
