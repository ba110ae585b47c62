#include "watcher/Watcher.h"

#include <cstring>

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

void Watcher::Timer1Timer(bool active, WindowHandle appHandle, Form& mainForm) {
  if (desktop_.IsWindowVisible(appHandle)) mainForm.Hide();
  if (!active) return;
  PruneHandled();
  origin_ = CheckOrigin::Tick;
  desktop_.EnumWindows(*this);
}

void Watcher::CheckReportedWindow(WindowHandle window) {
  origin_ = CheckOrigin::Event;
  CheckWindow(window);
  origin_ = CheckOrigin::Tick;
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
  if (begin == end) return true;

  RefreshFragments();
  matcher_.Find(std::string_view(begin, static_cast<std::size_t>(end - begin)), matched_);
  for (int entry : matched_) ApplyEntry(window, entry);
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
void Watcher::ApplyEntry(WindowHandle window, int entry) {
  const std::string& letters = opCodes_[entry];
  const bool permanent = letters.find('p') != std::string::npos;
  if (permanent || !handled_.Contains(window)) ApplyOperations(window, letters);
  if (!permanent) handled_.Add(window);
}

void Watcher::ApplyOperations(WindowHandle window, const std::string& letters) {
  for (char letter : letters) {
    switch (letter) {
      case 'x': desktop_.PostCloseRequest(window); break;
      case 'f': ForceForeground(window); break;
      case 'i': desktop_.ShowWindow(window, ShowCommand::Minimize); break;
      case 'm': desktop_.ShowWindow(window, ShowCommand::Maximize); break;
      default: break;
    }
  }
}

}  // namespace quendrix
