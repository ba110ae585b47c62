#pragma once
// What a check does, for whoever records it: the activity log, the window list.
#include <string_view>

#include "platform/Desktop.h"

namespace quendrix {

// Why a window is being checked: the check tick, or an event that reported
// the window.
enum class CheckOrigin { Tick, Event };

// An entry whose fragment occurs in a window's title.
struct EntryMatch {
  WindowHandle window = 0;
  std::string_view title;  // as the check reads it: trimmed
  int entry = 0;           // index into the entry lists
  std::string_view letters;
  std::string_view fragment;
  bool applied = false;  // false when Handled kept a non-permanent entry from acting
  CheckOrigin origin = CheckOrigin::Tick;
};

class WatchObserver {
 public:
  virtual ~WatchObserver() = default;
  // Every window a check examines, before its entries; the title trimmed,
  // empty when the window has none.
  virtual void WindowExamined(WindowHandle /*window*/, std::string_view /*title*/) {}
  // After the entry's letters have been applied, or were not (see `applied`).
  virtual void EntryMatched(const EntryMatch& match) = 0;
};

}  // namespace quendrix
