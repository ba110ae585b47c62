#pragma once
// Window events: the platform reports, as they happen, the top-level windows
// of other programs that appear, are shown or change their title, so that
// they can be checked at once rather than at the next tick.
#include "platform/Desktop.h"

namespace quendrix {

// What the core offers the platform; called on the user-interface thread.
class WindowEventSink {
 public:
  virtual ~WindowEventSink() = default;
  // A window appeared, was shown or changed its title. Windows of the
  // program itself need not be reported.
  virtual void WindowChanged(WindowHandle window) = 0;
  // A new window has this handle: a handle can name another window once the
  // first is gone, and what was recorded of that one does not hold for this.
  // Reported at once, also for windows not yet worth a check.
  virtual void WindowCreated(WindowHandle window) = 0;
  // The call that ScheduleFlush asked for.
  virtual void FlushWindowEvents() = 0;
};

class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // Starts reporting to the sink, or stops with nullptr. A platform that
  // cannot report events reports none; the tick then watches alone.
  virtual void Watch(WindowEventSink* sink) = 0;
  // Asks for one call of FlushWindowEvents from the event loop, after the
  // events that are already waiting have been reported.
  virtual void ScheduleFlush() = 0;
  // The window will be checked when its quiet period ends, whatever it does
  // meanwhile: until Resume, a platform may spare itself the window's
  // reports. Reports that come all the same are taken as ever.
  virtual void Quiet(WindowHandle /*window*/) {}
  virtual void Resume(WindowHandle /*window*/) {}
};

}  // namespace quendrix
