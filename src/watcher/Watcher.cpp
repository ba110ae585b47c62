#include "watcher/Watcher.h"

#include <algorithm>

#include "base/UnicodeCase.h"
#include "watcher/EvenTitle.h"
#include "watcher/Operations.h"

namespace quendrix {
namespace {

// As many UTF-16 units as the system's own title call leaves with a buffer
// of 255.
constexpr std::size_t kTitleUnits = 254;

bool IsBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 1 && byte <= 32;
}

bool UsesAttachRoute(const OsVersion& v) {
  const bool ntFamily = v.platformId == 2 && v.major > 4;
  const bool win9xFamily = v.platformId == 1 && (v.major > 4 || (v.major == 4 && v.minor > 0));
  return ntFamily || win9xFamily;
}

}  // namespace

Watcher::Watcher(Desktop& desktop, OsVersion version, const StringList& opCodes, const StringList& titles)
    : desktop_(desktop), attachRoute_(UsesAttachRoute(version)), opCodes_(opCodes), titles_(titles) {}

void Watcher::CheckAllWindows() {
  PruneHandled();
  origin_ = CheckOrigin::Tick;
  desktop_.EnumWindows(*this);
}

void Watcher::CheckReportedWindow(WindowHandle window) {
  origin_ = CheckOrigin::Event;
  CheckWindow(window);
  origin_ = CheckOrigin::Tick;
}

void Watcher::DryRun() {
  acting_ = false;
  PruneHandled();
  desktop_.EnumWindows(*this);
  acting_ = true;
}

void Watcher::PruneHandled() {
  handled_.RemoveIf([this](WindowHandle window) { return !desktop_.IsWindow(window); });
}

bool Watcher::CheckWindow(WindowHandle window) {
  RefreshFragments();
  const std::string_view title = ReadTitle(window);
  // A title that is empty, could not be read, or holds only blanks and
  // control characters matches nothing.
  if (observer_ != nullptr) observer_->WindowExamined(window, title);
  if (title.empty()) return true;
  // Among many fragments, most titles hold none, which the sieve tells
  // before their case is folded.
  if (!titleFolded_) {
    if (!matcher_.MayOccurUnfolded(title)) return true;
    FoldTitle(title, kTitleUnits);
  }
  matcher_.Find(foldedTitle_, matched_);
  for (int entry : matched_) ApplyEntry(window, title, entry);
  return true;
}

// The title up to its first zero, cut to what the system's own call would
// give, trimmed of blanks and control characters. The cut comes with the
// folding, in one pass, but for an even title that the sieve can search
// unfolded: that is cut alone, and folded only if the sieve asks.
std::string_view Watcher::ReadTitle(WindowHandle window) {
  desktop_.GetWindowText(window, title_);
  std::string_view title = title_;
  std::size_t leading = 0;
  while (leading < title.size() && IsBlankOrControl(title[leading])) ++leading;
  if (leading >= kTitleUnits) title = {};
  title.remove_prefix(std::min(leading, title.size()));
  const std::size_t units = kTitleUnits - std::min(leading, kTitleUnits);
  const EvenCut cut = matcher_.SearchesUnfolded() ? CutEvenTitle(title, units) : EvenCut{};
  titleFolded_ = !cut.even;
  if (!cut.even) return FoldTitle(title, units);
  title = title.substr(0, cut.length);
  while (!title.empty() && IsBlankOrControl(title.back())) title.remove_suffix(1);
  return title;
}

// Folds the title into foldedTitle_ as far as maxUnits and its first zero,
// and returns what of the title that took, trimmed at its end. Blanks and
// control characters are ASCII, one unit each, and fold to themselves byte
// for byte, so what is trimmed off the title's end is trimmed off the
// folding's end too.
std::string_view Watcher::FoldTitle(std::string_view title, std::size_t maxUnits) {
  if (folded_.size() < kMaxFoldGrowth * title.size()) folded_.resize(kMaxFoldGrowth * title.size());
  const Folding folding = FoldCaseToZero(title, folded_.data(), maxUnits);
  title = title.substr(0, folding.read);
  std::size_t folded = folding.written;
  while (!title.empty() && IsBlankOrControl(title.back())) {
    title.remove_suffix(1);
    --folded;
  }
  foldedTitle_ = std::string_view(folded_.data(), folded);
  return title;
}

// Rebuilds the matcher, and so folds the fragments, only when the entries
// have changed since the last build, not once per window. A fragment holding
// a character that cannot be read matches nothing.
void Watcher::RefreshFragments() {
  if (matcherBuilt_ && opCodesStamp_ == opCodes_.ChangeStamp() && titlesStamp_ == titles_.ChangeStamp()) return;
  std::vector<std::string> fragments;
  fragments.reserve(static_cast<std::size_t>(opCodes_.Count()));
  for (int i = 0; i < opCodes_.Count(); ++i) {
    fragments.push_back(FoldCase(titles_[i]));
    if (fragments.back().find(kUnreadableFolded) != std::string::npos) fragments.back().clear();
  }
  matcher_.Build(fragments);
  matcherBuilt_ = true;
  opCodesStamp_ = opCodes_.ChangeStamp();
  titlesStamp_ = titles_.ChangeStamp();
}

// Each entry looks Handled up at its own turn, after the additions of the
// entries before it.
void Watcher::ApplyEntry(WindowHandle window, std::string_view title, int entry) {
  const std::string& letters = opCodes_[entry];
  const bool permanent = letters.find('p') != std::string::npos;
  const bool applies = permanent || !handled_.Contains(window);
  if (applies && acting_) ApplyOperations(window, letters);
  if (!permanent) handled_.Add(window);
  if (observer_ != nullptr)
    observer_->EntryMatched({window, title, entry, letters, titles_[entry], applies, origin_});
}

void Watcher::ApplyOperations(WindowHandle window, const std::string& letters) {
  for (char letter : letters) {
    const auto operation = OperationOf(letter);
    if (!operation) continue;
    switch (*operation) {
      case Operation::Close: desktop_.PostCloseRequest(window); break;
      case Operation::Front: ForceForeground(window); break;
      case Operation::Minimize: desktop_.ShowWindow(window, ShowCommand::Minimize); break;
      case Operation::Maximize: desktop_.ShowWindow(window, ShowCommand::Maximize); break;
    }
  }
}

}  // namespace quendrix
