#pragma once
// The window operations on a Wayland compositor that offers the wlroots
// foreign-toplevel protocol (sway, Hyprland, labwc, Wayfire, river, ...):
// every toplevel the compositor shows, XWayland ones included. The program
// keeps a connection of its own, apart from Qt's; its events are read
// whenever the connection's descriptor turns readable (see EventPump) and
// again at the start of each enumeration, so a tick sees the state of now.
// The protocol answers nothing: a request the compositor ignores (sway has no
// minimized or maximized state) changes nothing. Threads, thread input and
// the foreground lock have no meaning here.
#include <cstdint>

#include "platform/Desktop.h"
#include "wayland/ToplevelList.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_foreign_toplevel_manager_v1;

namespace quendrix::wayland {

class WaylandDesktop : public Desktop {
 public:
  // Connects to $WAYLAND_DISPLAY and takes the toplevels there are now.
  WaylandDesktop();
  ~WaylandDesktop() override;
  WaylandDesktop(const WaylandDesktop&) = delete;
  WaylandDesktop& operator=(const WaylandDesktop&) = delete;

  // The compositor offers the foreign-toplevel manager.
  bool Available() const { return manager_ != nullptr; }
  // The descriptor to watch for events, or -1 without a connection.
  int EventDescriptor() const;
  // Reads and handles whatever events have come, without waiting. Returns
  // false once the connection has failed (said once on stderr).
  bool DispatchEvents();

  void EnumWindows(WindowVisitor& visitor) override;
  void GetWindowText(WindowHandle window, std::string& title) override;
  bool IsWindow(WindowHandle window) override;
  bool IsWindowVisible(WindowHandle window) override;
  bool IsIconic(WindowHandle window) override;
  void ShowWindow(WindowHandle window, ShowCommand command) override;
  void PostCloseRequest(WindowHandle window) override;
  WindowHandle GetForegroundWindow() override;
  std::uint32_t GetWindowThreadId(WindowHandle) override { return 0; }
  bool AttachThreadInput(std::uint32_t, std::uint32_t, bool) override { return false; }
  // Raising without activating is not offered; SetForegroundWindow does both.
  void BringWindowToTop(WindowHandle) override {}
  void SetForegroundWindow(WindowHandle window) override;
  bool GetForegroundLockTimeout(std::uint32_t&) override { return false; }
  void SetForegroundLockTimeout(std::uint32_t) override {}
  DesktopReach Reach() override { return Available() ? DesktopReach::AllWindows : DesktopReach::NoWindowAccess; }

  // Protocol callbacks.
  void OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);
  void OnToplevel(zwlr_foreign_toplevel_handle_v1* proxy);
  void OnManagerFinished();
  ToplevelList& Toplevels() { return toplevels_; }

 private:
  bool Healthy();
  void Flush();
  void Activate(const Toplevel& toplevel);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
  ToplevelList toplevels_;
  bool failureReported_ = false;
};

}  // namespace quendrix::wayland
