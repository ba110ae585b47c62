#include "watcher/EventChecks.h"

#include <utility>

namespace quendrix {

EventChecks::EventChecks(Watcher& watcher, WindowEvents& events, Application& application, std::function<bool()> due)
    : watcher_(watcher), events_(events), application_(application), due_(std::move(due)) {}

void EventChecks::WindowChanged(WindowHandle window) {
  if (window == 0 || !due_() || !pendingSet_.insert(window).second) return;
  pending_.push_back(window);
  if (pending_.size() == 1) events_.ScheduleFlush();
}

void EventChecks::WindowCreated(WindowHandle window) { watcher_.Forget(window); }

// Taken out first: the error box of a failed check runs a nested event loop,
// which may report again and flush again.
void EventChecks::FlushWindowEvents() {
  std::vector<WindowHandle> windows = std::exchange(pending_, {});
  pendingSet_.clear();
  if (!due_()) return;
  application_.Guard([&] {
    for (WindowHandle window : windows) watcher_.CheckReportedWindow(window);
  });
}

}  // namespace quendrix
