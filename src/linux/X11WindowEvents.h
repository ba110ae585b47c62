#pragma once
// Window events on X11, read from the desktop's own connection on the Qt
// event loop. New top-level windows show on the root (created, reparented
// into a frame, mapped); the program then follows each candidate's
// properties. A window is reported once it is a client window (it carries
// WM_STATE, as the tick requires), whenever its WM_STATE changes (managed,
// iconified, restored), when it is mapped and whenever _NET_WM_NAME or
// WM_NAME changes.
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <unordered_set>
#include <vector>

#include <xcb/xcb.h>

#include "platform/WindowEvents.h"

namespace quendrix::linuxqt {

class X11Connection;

class X11WindowEvents : public WindowEvents {
 public:
  explicit X11WindowEvents(X11Connection& x);
  ~X11WindowEvents() override;

  void Watch(WindowEventSink* sink) override;
  void ScheduleFlush() override;
  // A quiet window's property changes are not selected: a title that changes
  // without end then wakes the program a few times a second, not at every
  // change. Its structure (destruction) is still followed.
  void Quiet(WindowHandle window) override;
  void Resume(WindowHandle window) override;

 private:
  // Hands every event at hand to Handle, then follows the newcomers, whose
  // own events may come meanwhile.
  void Dispatch();
  void Handle(const xcb_generic_event_t& event);
  void OnProperty(const xcb_property_notify_event_t& event);
  // Follows the windows' properties, and reports those that are clients
  // already (their WM_STATE may have come before the following did).
  void Follow(const std::vector<xcb_window_t>& windows);
  void Report(xcb_window_t window);
  void Select(WindowHandle window, std::uint32_t mask);

  X11Connection& x_;
  WindowEventSink* sink_ = nullptr;
  QObject context_;  // the Qt connections and the posted flush live as long as this
  std::unique_ptr<QSocketNotifier> notifier_;
  QMetaObject::Connection aboutToBlock_;
  std::unordered_set<xcb_window_t> clients_;
  std::vector<xcb_window_t> newcomers_;  // to follow once the events at hand are handled
};

}  // namespace quendrix::linuxqt
