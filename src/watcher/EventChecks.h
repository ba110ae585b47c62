#pragma once
// The event path: windows that the platform reports (appeared, shown,
// retitled) are checked at once, as the next tick would check them, instead
// of waiting for it. The reports of one pass of the event loop are gathered
// first, so a burst for one window (a title that changes a thousand times a
// second, five hundred windows opening together) costs one check per window
// and pass. A window checked through an event is checked again through an
// event at most once per quiet period: what it reports meanwhile is checked
// when the period ends, so a window that retitles itself without end costs a
// few checks a second, not one per pass; the platform may stop reporting it
// until then.
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/WindowEvents.h"
#include "ui/Application.h"
#include "ui/Timer.h"
#include "watcher/Watcher.h"

namespace quendrix {

class EventChecks : public WindowEventSink {
 public:
  static constexpr std::uint32_t kQuietPeriod = 100;  // milliseconds

  // `due` tells whether checks are wanted now; it is asked at each report and
  // again before the gathered windows are checked.
  EventChecks(Watcher& watcher, WindowEvents& events, Application& application, TimerService& timers,
              std::function<bool()> due);

  void WindowChanged(WindowHandle window) override;
  void WindowCreated(WindowHandle window) override;
  void FlushWindowEvents() override;

 private:
  // The windows reported in an order and without repeats.
  struct Gathered {
    std::vector<WindowHandle> order;
    std::unordered_set<WindowHandle> set;
    bool Add(WindowHandle window);
    std::vector<WindowHandle> Take();
  };
  void Check(const std::vector<WindowHandle>& windows);
  void QuietPeriodEnded();

  Watcher& watcher_;
  WindowEvents& events_;
  Application& application_;
  std::function<bool()> due_;
  Gathered pending_;                             // for the flush of this pass
  Gathered held_;                                // for the end of the quiet period
  std::unordered_set<WindowHandle> checkedNow_;  // checked within this quiet period
  Timer quiet_;
};

}  // namespace quendrix
