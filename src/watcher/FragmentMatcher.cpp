#include "watcher/FragmentMatcher.h"

#include <algorithm>
#include <bit>

namespace quendrix {

FragmentMatcher::State FragmentMatcher::ChildOf(State state, ByteClass byteClass) const {
  const auto first = inClass_.begin() + firstChild_[state];
  const auto last = first + childCount_[state];
  const auto child = std::lower_bound(first, last, byteClass);
  return child != last && *child == byteClass ? static_cast<State>(child - inClass_.begin()) : kNone;
}

FragmentMatcher::Code FragmentMatcher::CodeOf(State state) const {
  const Code code = state < denseStates_ ? state * classCount_ : sparseBase_ + (state - denseStates_);
  return output_[state] != kNone ? code | kHasOutput : code;
}

FragmentMatcher::State FragmentMatcher::StateOf(Code code) const {
  return code < sparseBase_ ? code / classCount_ : denseStates_ + (code - sparseBase_);
}

// One step of a scan. It holds the tables that every step reads as its own
// copies, which the compiler can keep in registers across the rare calls out.
class FragmentMatcher::Stepper {
 public:
  explicit Stepper(FragmentMatcher& matcher)
      : matcher_(matcher), classOf_(matcher.classOf_.data()), dense_(matcher.dense_.data()),
        sparseBase_(matcher.sparseBase_) {}

  Code operator()(Code code, char c) const {
    const ByteClass byteClass = classOf_[static_cast<unsigned char>(c)];
    Code next = code < sparseBase_ ? dense_[code + byteClass] : matcher_.SparseStep(code, byteClass);
    if (next & kHasOutput) {
      next &= ~kHasOutput;
      matcher_.ReportAt(next);
    }
    return next;
  }

 private:
  FragmentMatcher& matcher_;
  const ByteClass* const classOf_;
  const Code* const dense_;
  const Code sparseBase_;
};

void FragmentMatcher::Find(std::string_view text, std::vector<int>& entries) {
  entries.clear();
  if (longest_ == 0) return;
  found_.clear();
  NextGeneration();
  switch (search_) {
    case Search::Anchors:
      for (std::uint32_t bits = anchors_.Find(text); bits != 0; bits &= bits - 1)
        found_.push_back(static_cast<std::uint32_t>(std::countr_zero(bits)));
      break;
    case Search::Sieve:
      if (Sift(text)) break;
      [[fallthrough]];
    case Search::Automaton:
      Scan(text);
      break;
  }
  for (std::uint32_t d : found_)
    entries.insert(entries.end(), entries_.begin() + firstEntry_[d], entries_.begin() + firstEntry_[d + 1]);
  if (found_.size() > 1) std::sort(entries.begin(), entries.end());
}

// Leaves found_ empty when the sieve gives up on the text.
bool FragmentMatcher::Sift(std::string_view text) {
  if (!sieve_.Find(text, found_)) {
    found_.clear();
    return false;
  }
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  return true;
}

void FragmentMatcher::Scan(std::string_view text) {
  if (text.size() >= 4 * longest_)
    ScanInParts<4>(text);
  else if (text.size() >= 2 * longest_)
    ScanInParts<2>(text);
  else
    ScanWhole(text);
}

// A step of the automaton waits for the one before it. Scanning several parts
// of the text side by side gives the processor independent steps to overlap;
// as many as the fragments' length leaves worth it (each part scans
// longest_ - 1 bytes of the next one again). Part k starts at k * step and runs longest_ - 1 bytes past the next part's
// start, so each fragment that begins in it ends in it; the last part, a few
// bytes longer, runs to the end of the text. What two parts both see is
// reported once.
template <std::size_t kParts>
void FragmentMatcher::ScanInParts(std::string_view text) {
  const std::size_t step = (text.size() - longest_ + 1) / kParts;
  const std::size_t span = step + longest_ - 1;
  const char* start[kParts];
  std::size_t length[kParts];
  for (std::size_t k = 0; k < kParts; ++k) {
    start[k] = text.data() + k * step;
    length[k] = k + 1 < kParts ? span : text.size() - k * step;
  }
  const Stepper advance(*this);
  Code code[kParts] = {};
  for (std::size_t i = 0; i < span; ++i)
    for (std::size_t k = 0; k < kParts; ++k) code[k] = advance(code[k], start[k][i]);
  for (std::size_t i = span; i < length[kParts - 1]; ++i)
    code[kParts - 1] = advance(code[kParts - 1], start[kParts - 1][i]);
}

void FragmentMatcher::ScanWhole(std::string_view text) {
  const Stepper advance(*this);
  Code code = 0;
  for (char c : text) code = advance(code, c);
}

FragmentMatcher::Code FragmentMatcher::SparseStep(Code code, ByteClass byteClass) const {
  if (byteClass == 0) return 0;
  State state = StateOf(code);
  while (state >= denseStates_) {
    const State child = ChildOf(state, byteClass);
    if (child != kNone) return CodeOf(child);
    state = fail_[state];
  }
  return dense_[std::size_t{state} * classCount_ + byteClass];
}

// Reports every fragment that ends where the scan stands. A fragment already
// found this time had its whole output chain reported with it, so the walk
// stops there.
void FragmentMatcher::ReportAt(Code code) {
  for (State state = output_[StateOf(code)]; state != kNone; state = output_[fail_[state]]) {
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
