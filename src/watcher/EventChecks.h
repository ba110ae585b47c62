#pragma once
// The event path: windows that the platform reports (appeared, shown,
// retitled) are checked at once, as the next tick would check them, instead
// of waiting for it. The reports of one pass of the event loop are gathered
// first, so a burst for one window (a title that changes a thousand times a
// second, five hundred windows opening together) costs one check per window
// and pass.
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/WindowEvents.h"
#include "ui/Application.h"
#include "watcher/Watcher.h"

namespace quendrix {

class EventChecks : public WindowEventSink {
 public:
  // `due` tells whether checks are wanted now; it is asked at each report and
  // again before the gathered windows are checked.
  EventChecks(Watcher& watcher, WindowEvents& events, Application& application, std::function<bool()> due);

  void WindowChanged(WindowHandle window) override;
  void WindowCreated(WindowHandle window) override;
  void FlushWindowEvents() override;

 private:
  Watcher& watcher_;
  WindowEvents& events_;
  Application& application_;
  std::function<bool()> due_;
  std::vector<WindowHandle> pending_;  // in the order first reported
  std::unordered_set<WindowHandle> pendingSet_;
};

}  // namespace quendrix
