#include "linux/DesktopChoice.h"

#include <cstdio>
#include <cstdlib>

#include "wayland/EventPump.h"
#include "wayland/WaylandDesktop.h"

namespace quendrix::linuxqt {
namespace {

bool WaylandSession() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return display != nullptr && *display != '\0';
}

}  // namespace

DesktopChoice::DesktopChoice() {
  if (WaylandSession()) {
    x11_.InWaylandSession();
    auto compositor = std::make_unique<wayland::WaylandDesktop>();
    if (compositor->Available()) {
      pump_ = std::make_unique<wayland::EventPump>(*compositor);
      wayland_ = std::move(compositor);
      return;
    }
  }
  if (x11_.Reach() != DesktopReach::AllWindows)
    std::fputs("quendrix: not watching: this desktop does not let programs see other windows\n", stderr);
  else if (WaylandSession())
    std::fputs("quendrix: this Wayland compositor does not list its windows to programs; only the X11 (XWayland) "
               "windows are watched\n", stderr);
}

DesktopChoice::~DesktopChoice() = default;

Desktop& DesktopChoice::Windows() {
  if (wayland_) return *wayland_;
  return x11_;
}

}  // namespace quendrix::linuxqt
