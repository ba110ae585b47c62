#pragma once
// The desktop whose windows the program watches, chosen once at start: on a
// Wayland session the compositor's own list of toplevels when it offers one
// (it holds the XWayland windows too), else the X server; where neither shows
// other programs' windows, a desktop without windows that says so. The X11
// desktop is kept in every case: its connection carries the window events,
// which on a Wayland desktop name no toplevel and so change nothing. Needs
// QCoreApplication to exist.
#include <memory>

#include "linux/X11Desktop.h"
#include "platform/Desktop.h"

namespace quendrix::wayland {
class EventPump;
class WaylandDesktop;
}  // namespace quendrix::wayland

namespace quendrix::linuxqt {

class DesktopChoice {
 public:
  DesktopChoice();
  ~DesktopChoice();

  Desktop& Windows();
  X11Desktop& X11() { return x11_; }

 private:
  X11Desktop x11_;
  std::unique_ptr<wayland::WaylandDesktop> wayland_;
  std::unique_ptr<wayland::EventPump> pump_;
};

}  // namespace quendrix::linuxqt
