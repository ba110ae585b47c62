#include "wayland/WaylandDesktop.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace quendrix::wayland {
namespace {

// Version 3 adds only the parent event; older managers work the same.
constexpr std::uint32_t kManagerVersion = 3;

WaylandDesktop& Owner(void* data) { return *static_cast<WaylandDesktop*>(data); }

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  Owner(data).OnGlobal(registry, name, interface, version);
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

void ManagerToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* proxy) {
  Owner(data).OnToplevel(proxy);
}

void ManagerFinished(void* data, zwlr_foreign_toplevel_manager_v1*) { Owner(data).OnManagerFinished(); }

const zwlr_foreign_toplevel_manager_v1_listener kManagerListener = {ManagerToplevel, ManagerFinished};

ToplevelList& List(void* data) { return Owner(data).Toplevels(); }

void Title(void* data, zwlr_foreign_toplevel_handle_v1* proxy, const char* title) {
  ToplevelList& list = List(data);
  list.SetTitle(list.HandleOf(proxy), title != nullptr ? title : "");
}

void AppId(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}
void OutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void OutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}

void State(void* data, zwlr_foreign_toplevel_handle_v1* proxy, wl_array* states) {
  ToplevelList& list = List(data);
  list.SetStates(list.HandleOf(proxy), static_cast<const std::uint32_t*>(states->data),
                 states->size / sizeof(std::uint32_t));
}

void Done(void* data, zwlr_foreign_toplevel_handle_v1* proxy) {
  ToplevelList& list = List(data);
  list.Done(list.HandleOf(proxy));
}

void Closed(void* data, zwlr_foreign_toplevel_handle_v1* proxy) {
  ToplevelList& list = List(data);
  list.Remove(list.HandleOf(proxy));
  zwlr_foreign_toplevel_handle_v1_destroy(proxy);
}

void Parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

const zwlr_foreign_toplevel_handle_v1_listener kToplevelListener = {Title, AppId, OutputEnter, OutputLeave,
                                                                      State, Done,  Closed,      Parent};

}  // namespace

WaylandDesktop::WaylandDesktop() : display_(wl_display_connect(nullptr)) {
  if (display_ == nullptr) return;
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistryListener, this);
  // The first round trip brings the globals, the second the toplevels that
  // exist already, each with its first done.
  wl_display_roundtrip(display_);
  if (manager_ != nullptr) wl_display_roundtrip(display_);
}

WaylandDesktop::~WaylandDesktop() {
  if (display_ == nullptr) return;
  for (zwlr_foreign_toplevel_handle_v1* proxy : toplevels_.Proxies()) zwlr_foreign_toplevel_handle_v1_destroy(proxy);
  if (manager_ != nullptr) zwlr_foreign_toplevel_manager_v1_destroy(manager_);
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

void WaylandDesktop::OnGlobal(wl_registry* registry, std::uint32_t name, const char* interface,
                              std::uint32_t version) {
  const std::string_view offered = interface;
  if (offered == zwlr_foreign_toplevel_manager_v1_interface.name && manager_ == nullptr) {
    manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        registry, name, &zwlr_foreign_toplevel_manager_v1_interface, std::min(version, kManagerVersion)));
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &kManagerListener, this);
  } else if (offered == wl_seat_interface.name && seat_ == nullptr) {
    seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  }
}

void WaylandDesktop::OnToplevel(zwlr_foreign_toplevel_handle_v1* proxy) {
  toplevels_.Add(proxy);
  zwlr_foreign_toplevel_handle_v1_add_listener(proxy, &kToplevelListener, this);
}

// The toplevels already announced stay until their closed events.
void WaylandDesktop::OnManagerFinished() {
  zwlr_foreign_toplevel_manager_v1_destroy(manager_);
  manager_ = nullptr;
}

int WaylandDesktop::EventDescriptor() const { return display_ != nullptr ? wl_display_get_fd(display_) : -1; }

bool WaylandDesktop::Healthy() {
  if (display_ == nullptr) return false;
  if (wl_display_get_error(display_) == 0) return true;
  if (!failureReported_) {
    failureReported_ = true;
    std::fprintf(stderr, "quendrix: the connection to the Wayland compositor failed (%s); windows are no longer "
                         "watched\n", std::strerror(wl_display_get_error(display_)));
  }
  return false;
}

// The usual reading sequence of a client that shares no queue: whatever is
// queued first, then what the socket holds now, without blocking.
bool WaylandDesktop::DispatchEvents() {
  if (!Healthy()) return false;
  while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
  wl_display_flush(display_);
  pollfd descriptor{wl_display_get_fd(display_), POLLIN, 0};
  if (poll(&descriptor, 1, 0) > 0)
    wl_display_read_events(display_);
  else
    wl_display_cancel_read(display_);
  wl_display_dispatch_pending(display_);
  return Healthy();
}

void WaylandDesktop::Flush() {
  if (Healthy()) wl_display_flush(display_);
}

void WaylandDesktop::EnumWindows(WindowVisitor& visitor) {
  DispatchEvents();
  for (WindowHandle window : toplevels_.Listed())
    if (!visitor.Visit(window)) return;
}

// The protocol's titles are UTF-8; the watcher cuts them to length itself.
void WaylandDesktop::GetWindowText(WindowHandle window, std::string& title) {
  const Toplevel* toplevel = toplevels_.Find(window);
  if (toplevel == nullptr) {
    title.clear();
    return;
  }
  title = toplevel->current.title;
}

bool WaylandDesktop::IsWindow(WindowHandle window) { return toplevels_.Find(window) != nullptr; }

bool WaylandDesktop::IsWindowVisible(WindowHandle window) {
  const Toplevel* toplevel = toplevels_.Find(window);
  return toplevel != nullptr && !toplevel->current.minimized;
}

bool WaylandDesktop::IsIconic(WindowHandle window) {
  const Toplevel* toplevel = toplevels_.Find(window);
  return toplevel != nullptr && toplevel->current.minimized;
}

// Maximizing a minimized window shows it first, as Windows does; restoring
// takes back whichever of the two states the window is in and activates it.
void WaylandDesktop::ShowWindow(WindowHandle window, ShowCommand command) {
  const Toplevel* toplevel = toplevels_.Find(window);
  if (toplevel == nullptr) return;
  zwlr_foreign_toplevel_handle_v1* proxy = toplevel->proxy;
  switch (command) {
    case ShowCommand::Maximize:
      if (toplevel->current.minimized) zwlr_foreign_toplevel_handle_v1_unset_minimized(proxy);
      zwlr_foreign_toplevel_handle_v1_set_maximized(proxy);
      break;
    case ShowCommand::Minimize: zwlr_foreign_toplevel_handle_v1_set_minimized(proxy); break;
    case ShowCommand::Restore:
      if (toplevel->current.minimized)
        zwlr_foreign_toplevel_handle_v1_unset_minimized(proxy);
      else if (toplevel->current.maximized)
        zwlr_foreign_toplevel_handle_v1_unset_maximized(proxy);
      Activate(*toplevel);
      break;
  }
  Flush();
}

void WaylandDesktop::PostCloseRequest(WindowHandle window) {
  const Toplevel* toplevel = toplevels_.Find(window);
  if (toplevel == nullptr) return;
  zwlr_foreign_toplevel_handle_v1_close(toplevel->proxy);
  Flush();
}

WindowHandle WaylandDesktop::GetForegroundWindow() { return toplevels_.Active(); }

void WaylandDesktop::SetForegroundWindow(WindowHandle window) {
  const Toplevel* toplevel = toplevels_.Find(window);
  if (toplevel == nullptr) return;
  Activate(*toplevel);
  Flush();
}

// Activation needs a seat; a compositor without one has no focus to give.
void WaylandDesktop::Activate(const Toplevel& toplevel) {
  if (seat_ != nullptr) zwlr_foreign_toplevel_handle_v1_activate(toplevel.proxy, seat_);
}

}  // namespace quendrix::wayland
