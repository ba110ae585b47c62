#pragma once
// What the compositor has told about each toplevel, under handles of our own.
// A toplevel's properties come in groups closed by a done event; a group
// takes effect at its done, and a toplevel is listed from its first done on.
// Handles count up from kFirstHandle and are not given out again while the
// counter has not gone round, so a handle names one toplevel for that
// toplevel's life and no other for a long time after it. They stay clear of
// the small numbers that Qt's Wayland platform gives the program's own
// windows from 1 on, one of which is the application window's handle.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Desktop.h"

struct zwlr_foreign_toplevel_handle_v1;

namespace quendrix::wayland {

// The values of the protocol's state enum.
enum class ToplevelState : std::uint32_t { Maximized = 0, Minimized = 1, Activated = 2, Fullscreen = 3 };

struct ToplevelProperties {
  std::string title;
  bool maximized = false;
  bool minimized = false;
  bool activated = false;
};

struct Toplevel {
  zwlr_foreign_toplevel_handle_v1* proxy = nullptr;
  bool listed = false;  // its first done has come
  ToplevelProperties current;
  ToplevelProperties pending;
};

class ToplevelList {
 public:
  static constexpr WindowHandle kFirstHandle = 0x10000;

  // A new toplevel, unlisted until its first done; returns its handle.
  WindowHandle Add(zwlr_foreign_toplevel_handle_v1* proxy);
  void SetTitle(WindowHandle window, std::string title);
  // `states` holds values of the state enum; unknown ones are ignored.
  void SetStates(WindowHandle window, const std::uint32_t* states, std::size_t count);
  void Done(WindowHandle window);
  // Forgets the toplevel; its handle is not given out again soon.
  void Remove(WindowHandle window);

  // A listed toplevel, or null.
  const Toplevel* Find(WindowHandle window) const;
  // The listed toplevels, in handle order.
  std::vector<WindowHandle> Listed() const;
  // The listed toplevel in the activated state, or 0.
  WindowHandle Active() const;
  // Every toplevel's proxy, listed or not.
  std::vector<zwlr_foreign_toplevel_handle_v1*> Proxies() const;
  // The handle of a toplevel's proxy, or 0.
  WindowHandle HandleOf(const zwlr_foreign_toplevel_handle_v1* proxy) const;

  void SetNextHandle(WindowHandle next) { next_ = next; }

 private:
  Toplevel* Pending(WindowHandle window);

  std::map<WindowHandle, Toplevel> toplevels_;
  std::map<const zwlr_foreign_toplevel_handle_v1*, WindowHandle> handles_;
  WindowHandle next_ = kFirstHandle;
};

}  // namespace quendrix::wayland
