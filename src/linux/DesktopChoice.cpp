/*
 * Chooses at construction the desktop to watch: the Wayland compositor's window list when one is
 * offered, else the X server. When it falls back, it writes to standard error each problem
 * FindWatchProblems finds with the X11 reach. It adds a note about Wayland only when no such
 * problem was found.
 */
#include "linux/DesktopChoice.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "watcher/WatchProblems.h"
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
    // X11 learns of the Wayland session before the compositor is tried, so it knows even when the
    // compositor is not used.
    x11_.InWaylandSession();
    auto compositor = std::make_unique<wayland::WaylandDesktop>();
    if (compositor->Available()) {
      // The event pump exists only for an available compositor; otherwise the compositor is
      // dropped.
      pump_ = std::make_unique<wayland::EventPump>(*compositor);
      wayland_ = std::move(compositor);
      return;
    }
  }
  // Said as the tooltip and the Info box say it, for those who start the
  // program from a terminal.
  const std::vector<WatchProblem> problems = FindWatchProblems({.reach = x11_.Reach()});
  for (const WatchProblem problem : problems)
    std::fprintf(stderr, "quendrix: %s\n", WatchProblemDetail(problem, false).c_str());
  if (problems.empty() && WaylandSession())
    std::fputs("quendrix: this Wayland compositor does not list its windows to programs; only the X11 (XWayland) "
               "windows are watched\n", stderr);
}

DesktopChoice::~DesktopChoice() = default;

Desktop& DesktopChoice::Windows() {
  // Falls back to X11 whenever no compositor was kept.
  if (wayland_) return *wayland_;
  return x11_;
}

}  // namespace quendrix::linuxqt
