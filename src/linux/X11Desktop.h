#pragma once
// The window operations on X11 with an EWMH window manager. Top-level windows
// are the client windows (those with WM_STATE), so hidden (iconic) ones count
// too. A window that
// vanishes mid-tick costs nothing: every failure is an xcb error that is
// dropped. Operations the window manager does not announce do nothing.
// Threads, thread input and the foreground lock have no X11 meaning.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/Desktop.h"

namespace quendrix::linuxqt {

class X11Connection;

class X11Desktop : public Desktop {
 public:
  X11Desktop();  // on $DISPLAY; without one the desktop has no windows
  ~X11Desktop() override;

  bool Connected() const;
  // The connection, shared with the window events.
  X11Connection& Connection() { return *x_; }
  // The program's own windows, shown or not: the enumeration visits those the
  // window manager does not list (withdrawn, hidden ones) after its clients.
  // In a Wayland session, no X display means a desktop that keeps its
  // windows from the program rather than no window system at all.
  void InWaylandSession() { unconnectedReach_ = DesktopReach::NoWindowAccess; }
  void IncludeOwnWindows(std::function<std::set<WindowHandle>()> ownWindows) { ownWindows_ = std::move(ownWindows); }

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
  void BringWindowToTop(WindowHandle window) override;
  void SetForegroundWindow(WindowHandle window) override;
  bool GetForegroundLockTimeout(std::uint32_t&) override { return false; }
  void SetForegroundLockTimeout(std::uint32_t) override {}
  DesktopReach Reach() override;

 private:
  bool HasWmState(WindowHandle window, std::uint32_t* state = nullptr);
  bool ListsDeleteWindow(WindowHandle window);
  void Maximize(WindowHandle window);
  void Minimize(WindowHandle window);
  void Restore(WindowHandle window);
  void Activate(WindowHandle window);

  // The window the enumeration is visiting, with its title read ahead.
  struct Visiting {
    WindowHandle window = 0;
    std::string title;
  };

  std::unique_ptr<X11Connection> x_;
  Visiting visiting_;
  std::function<std::set<WindowHandle>()> ownWindows_;
  DesktopReach unconnectedReach_ = DesktopReach::NoWindowSystem;
};

}  // namespace quendrix::linuxqt
