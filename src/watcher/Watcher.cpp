#include "watcher/Watcher.h"

#include <cstring>

#include "watcher/Operations.h"

namespace quendrix {
namespace {

// GetWindowText with a limit of 255 leaves at most 254 characters and a zero.
constexpr int kTitleBufferSize = 256;
constexpr int kTitleLimit = 255;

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

Watcher::Watcher(Desktop& desktop, const TextCase& textCase, OsVersion version, const StringList& opCodes,
                 const StringList& titles)
    : desktop_(desktop), textCase_(textCase), attachRoute_(UsesAttachRoute(version)), opCodes_(opCodes), titles_(titles) {}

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
  char title[kTitleBufferSize] = {};
  desktop_.GetWindowText(window, title, kTitleLimit);

  // A title that is empty, could not be read, or holds only blanks and
  // control characters matches nothing.
  char* begin = title;
  char* end = title + std::strlen(title);
  while (begin < end && IsBlankOrControl(*begin)) ++begin;
  while (end > begin && IsBlankOrControl(end[-1])) --end;
  const std::string_view trimmed(begin, static_cast<std::size_t>(end - begin));
  if (observer_ != nullptr) observer_->WindowExamined(window, trimmed);
  if (trimmed.empty()) return true;

  RefreshFragments();
  matcher_.Find(trimmed, matched_);
  for (int entry : matched_) ApplyEntry(window, trimmed, entry);
  return true;
}

// Rebuilds the matcher, and so upper-cases the fragments, only when the
// entries have changed since the last build, not once per window.
void Watcher::RefreshFragments() {
  if (matcherBuilt_ && opCodesStamp_ == opCodes_.ChangeStamp() && titlesStamp_ == titles_.ChangeStamp()) return;
  std::vector<std::string> fragments;
  fragments.reserve(static_cast<std::size_t>(opCodes_.Count()));
  for (int i = 0; i < opCodes_.Count(); ++i) fragments.push_back(titles_[i]);
  matcher_.Build(fragments, textCase_);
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
