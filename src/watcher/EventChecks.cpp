#include "watcher/EventChecks.h"

#include <utility>

namespace quendrix {

bool EventChecks::Gathered::Add(WindowHandle window) {
  if (!set.insert(window).second) return false;
  order.push_back(window);
  return true;
}

std::vector<WindowHandle> EventChecks::Gathered::Take() {
  set.clear();
  return std::exchange(order, {});
}

EventChecks::EventChecks(Watcher& watcher, WindowEvents& events, Application& application, TimerService& timers,
                         std::function<bool()> due)
    : watcher_(watcher), events_(events), application_(application), due_(std::move(due)), quiet_(timers) {
  quiet_.SetInterval(kQuietPeriod);
  quiet_.OnTimer = [this] { QuietPeriodEnded(); };
}

void EventChecks::WindowChanged(WindowHandle window) {
  if (window == 0 || !due_()) return;
  if (checkedNow_.count(window) != 0) {
    if (held_.Add(window)) events_.Quiet(window);
    return;
  }
  if (pending_.Add(window) && pending_.order.size() == 1) events_.ScheduleFlush();
}

// A new window under a handle owes nothing to the one before it, not even its
// quiet period.
void EventChecks::WindowCreated(WindowHandle window) {
  watcher_.Forget(window);
  checkedNow_.erase(window);
}

// Taken out first: the error box of a failed check runs a nested event loop,
// which may report again and flush again.
void EventChecks::FlushWindowEvents() { Check(pending_.Take()); }

// Windows held back meanwhile are reported again and checked now, and start
// a period of their own; with none, the timer rests until the next check.
void EventChecks::QuietPeriodEnded() {
  checkedNow_.clear();
  std::vector<WindowHandle> windows = held_.Take();
  if (windows.empty()) {
    quiet_.SetEnabled(false);
    return;
  }
  for (WindowHandle window : windows) events_.Resume(window);
  Check(windows);
}

void EventChecks::Check(const std::vector<WindowHandle>& windows) {
  if (windows.empty() || !due_()) return;
  for (WindowHandle window : windows) checkedNow_.insert(window);
  quiet_.SetEnabled(true);
  application_.Guard([&] {
    for (WindowHandle window : windows) watcher_.CheckReportedWindow(window);
  });
}

}  // namespace quendrix
