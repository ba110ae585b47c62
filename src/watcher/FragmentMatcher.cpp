#include "watcher/FragmentMatcher.h"

#include <algorithm>
#include <numeric>

namespace quendrix {
namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

FragmentMatcher::FragmentMatcher(std::size_t denseCells) : denseCells_(denseCells) { Build({}); }

void FragmentMatcher::Build(const std::vector<std::string>& fragments) {
  const std::vector<std::string_view> distinct = GroupDistinct(fragments);
  AssignClasses(distinct);
  BuildTrie(distinct);
  Link();
  seen_.assign(distinct.size(), 0);
  generation_ = 0;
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
    for (char c : fragment) present[Byte(c)] = true;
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
      const ByteClass byteClass = classOf_[Byte(distinct[d][depth])];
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

// In breadth-first order every failure link, output link and dense row that
// a state needs belongs to a lower-numbered state, already done.
void FragmentMatcher::Link() {
  const auto states = static_cast<State>(inClass_.size());
  denseStates_ = static_cast<State>(std::clamp<std::size_t>(denseCells_ / classCount_, 1, states));
  dense_.assign(std::size_t{denseStates_} * classCount_, 0);
  fail_.assign(states, 0);
  output_.assign(states, kNone);
  for (State s = 0; s < states; ++s) {
    output_[s] = fragmentAt_[s] != kNone ? s : (s == 0 ? kNone : output_[fail_[s]]);
    if (s < denseStates_) FillDenseRow(s);
    for (State child = firstChild_[s]; child < firstChild_[s] + childCount_[s]; ++child)
      fail_[child] = s == 0 ? 0 : Step(fail_[s], inClass_[child]);
  }
}

void FragmentMatcher::FillDenseRow(State state) {
  State* row = &dense_[std::size_t{state} * classCount_];
  if (state != 0) std::copy_n(&dense_[std::size_t{fail_[state]} * classCount_], classCount_, row);
  for (State child = firstChild_[state]; child < firstChild_[state] + childCount_[state]; ++child)
    row[inClass_[child]] = child;
}

FragmentMatcher::State FragmentMatcher::Step(State state, ByteClass byteClass) const {
  if (byteClass == 0) return 0;
  while (state >= denseStates_) {
    const auto first = inClass_.begin() + firstChild_[state];
    const auto last = first + childCount_[state];
    const auto child = std::lower_bound(first, last, byteClass);
    if (child != last && *child == byteClass) return static_cast<State>(child - inClass_.begin());
    state = fail_[state];
  }
  return dense_[std::size_t{state} * classCount_ + byteClass];
}

void FragmentMatcher::Find(std::string_view text, std::vector<int>& entries) {
  entries.clear();
  found_.clear();
  NextGeneration();
  State state = 0;
  for (char c : text) {
    state = Step(state, classOf_[Byte(c)]);
    if (output_[state] != kNone) Report(output_[state]);
  }
  for (std::uint32_t d : found_)
    entries.insert(entries.end(), entries_.begin() + firstEntry_[d], entries_.begin() + firstEntry_[d + 1]);
  if (found_.size() > 1) std::sort(entries.begin(), entries.end());
}

// A fragment already found this time had its whole output chain reported with
// it, so the walk stops there.
void FragmentMatcher::Report(State state) {
  for (; state != kNone; state = output_[fail_[state]]) {
    const std::uint32_t d = fragmentAt_[state];
    if (seen_[d] == generation_) return;
    seen_[d] = generation_;
    found_.push_back(d);
  }
}

void FragmentMatcher::NextGeneration() {
  if (++generation_ != 0) return;
  std::fill(seen_.begin(), seen_.end(), 0);
  generation_ = 1;
}

}  // namespace quendrix
