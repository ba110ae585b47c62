/*
 * Maps the core's window operations onto X11: enumeration and title reads go through
 * FindClientWindows and batched title requests, while state changes are sent as EWMH or ICCCM
 * client messages to the root, or as plain xcb requests. Each public operation returns early when
 * the display is not open or the handle is 0, except GetForegroundWindow, which checks only the
 * connection. Actions that change something flush the connection before returning. The private
 * helpers assume those checks were made by their caller.
 */
#include "linux/X11Desktop.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Utf8.h"
#include "linux/X11ClientWindows.h"
#include "linux/X11Connection.h"
#include "linux/X11Titles.h"

namespace quendrix::linuxqt {
namespace {

constexpr std::uint32_t kWithdrawnState = 0;  // ICCCM WM_STATE
constexpr std::uint32_t kIconicState = 3;  // ICCCM WM_STATE / WM_CHANGE_STATE

// Two 32-bit units cover the WM_STATE value; HasWmState reads only the first, the state.
xcb_get_property_cookie_t RequestWmState(X11Connection& x, xcb_window_t window) {
  return xcb_get_property(x.Xcb(), 0, window, x.WmState(), x.WmState(), 0, 2);
}

// Client messages to the window manager go to the root with both substructure masks, so a manager
// that selected either receives them.
void SendToRoot(X11Connection& x, xcb_window_t window, xcb_atom_t type, std::uint32_t data0) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  message.data.data32[0] = data0;
  xcb_send_event(x.Xcb(), 0, x.Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

// The windows of `own` the window manager did not list, in turn. They are a
// copy, as the visitor may end the program (a close request to its main form).
void VisitUnlisted(WindowVisitor& visitor, const std::set<WindowHandle>& own, const std::vector<xcb_window_t>& listed) {
  // A linear search of `listed` for each own window; the walk stops as soon as the visitor returns
  // false.
  for (WindowHandle window : own) {
    if (std::ranges::find(listed, static_cast<xcb_window_t>(window)) != listed.end()) continue;
    if (!visitor.Visit(window)) return;
  }
}

}  // namespace

X11Desktop::X11Desktop() : x_(std::make_unique<X11Connection>()) {}

X11Desktop::~X11Desktop() = default;

bool X11Desktop::Connected() const { return x_->Open(); }

DesktopReach X11Desktop::Reach() { return Connected() ? DesktopReach::AllWindows : unconnectedReach_; }

// All titles are asked for before the first answer is taken, so a tick
// costs a few round trips, not one per window. The visitor gets each window
// with its title ready: GetWindowText answers from it.
void X11Desktop::EnumWindows(WindowVisitor& visitor) {
  // Pending events are handled here, before the enumeration sends requests of its own, and the
  // supported atoms are read again since a window manager may have come or gone.
  if (!x_->Open()) return;
  x_->DispatchEvents();
  x_->RefreshSupported();
  const std::vector<xcb_window_t> clients = FindClientWindows(*x_);
  std::vector<TitleRequest> titles;
  titles.reserve(clients.size());
  // Every title request is sent before the first reply is taken.
  for (xcb_window_t window : clients) titles.push_back(RequestTitle(*x_, window));
  std::size_t next = 0;
  bool goOn = true;
  while (goOn && next < clients.size()) {
    // visiting_ is set before Visit so that a GetWindowText call from the visitor answers from the
    // prefetched title.
    visiting_ = {clients[next], TakeTitle(*x_, titles[next])};
    ++next;
    goOn = visitor.Visit(visiting_.window);
  }
  visiting_ = {};
  // Requests for windows the visitor never reached go to DiscardTitle rather than being left
  // outstanding.
  for (; next < clients.size(); ++next) DiscardTitle(*x_, titles[next]);
  // Own windows are visited only when the visitor did not stop the walk.
  if (goOn && ownWindows_) VisitUnlisted(visitor, ownWindows_(), clients);
}

void X11Desktop::GetWindowText(WindowHandle window, std::string& title) {
  title.clear();
  if (!x_->Open() || window == 0) return;
  // Any window other than the one being visited costs its own round trip.
  if (window == visiting_.window)
    title = visiting_.title;
  else
    title = TakeTitle(*x_, RequestTitle(*x_, window));
}

bool X11Desktop::IsWindow(WindowHandle window) {
  if (!x_->Open() || window == 0) return false;
  xcb_generic_error_t* error = nullptr;
  // The attributes reply exists exactly when the window does; the error of a vanished window is
  // freed.
  auto attributes = TakeReply(xcb_get_window_attributes_reply(x_->Xcb(), xcb_get_window_attributes(x_->Xcb(), window), &error));
  std::free(error);
  return attributes != nullptr;
}

bool X11Desktop::IsWindowVisible(WindowHandle window) {
  if (!x_->Open() || window == 0) return false;
  xcb_generic_error_t* error = nullptr;
  auto attributes = TakeReply(xcb_get_window_attributes_reply(x_->Xcb(), xcb_get_window_attributes(x_->Xcb(), window), &error));
  std::free(error);
  // Viewable means mapped with every ancestor mapped, so an iconic, unmapped client counts as not
  // visible.
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Callers check Open() and the handle first. The state reads 0 when the value is shorter than 4
// bytes.
bool X11Desktop::HasWmState(WindowHandle window, std::uint32_t* state) {
  xcb_generic_error_t* error = nullptr;
  auto reply = TakeReply(xcb_get_property_reply(x_->Xcb(), RequestWmState(*x_, window), &error));
  std::free(error);
  if (!reply || reply->type == XCB_ATOM_NONE) return false;
  if (state != nullptr)
    *state = xcb_get_property_value_length(reply.get()) >= 4
                 ? *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()))
                 : 0;
  return true;
}

bool X11Desktop::IsIconic(WindowHandle window) {
  if (!x_->Open() || window == 0) return false;
  std::uint32_t state = 0;
  // ICCCM IconicState is checked first; _NET_WM_STATE_HIDDEN covers window managers that mark
  // minimized windows only that way.
  if (HasWmState(window, &state) && state == kIconicState) return true;
  xcb_ewmh_connection_t& ewmh = x_->Ewmh();
  xcb_generic_error_t* error = nullptr;
  xcb_ewmh_get_atoms_reply_t atoms;
  bool hidden = false;
  if (xcb_ewmh_get_wm_state_reply(&ewmh, xcb_ewmh_get_wm_state(&ewmh, window), &atoms, &error)) {
    hidden = std::find(atoms.atoms, atoms.atoms + atoms.atoms_len, ewmh._NET_WM_STATE_HIDDEN) != atoms.atoms + atoms.atoms_len;
    xcb_ewmh_get_atoms_reply_wipe(&atoms);
  }
  std::free(error);
  return hidden;
}

void X11Desktop::ShowWindow(WindowHandle window, ShowCommand command) {
  if (!x_->Open() || window == 0) return;
  switch (command) {
    case ShowCommand::Maximize: Maximize(window); break;
    case ShowCommand::Minimize: Minimize(window); break;
    case ShowCommand::Restore: Restore(window); break;
  }
  // One flush covers whichever requests the command sent.
  xcb_flush(x_->Xcb());
}

// A minimized window is shown again first, as maximizing does on Windows.
void X11Desktop::Maximize(WindowHandle window) {
  if (IsIconic(window)) Restore(window);
  xcb_ewmh_connection_t& ewmh = x_->Ewmh();
  // All three atoms must be announced, or the request is not sent.
  if (!x_->Supports(ewmh._NET_WM_STATE) || !x_->Supports(ewmh._NET_WM_STATE_MAXIMIZED_VERT) ||
      !x_->Supports(ewmh._NET_WM_STATE_MAXIMIZED_HORZ))
    return;
  xcb_ewmh_request_change_wm_state(&ewmh, x_->Screen(), window, XCB_EWMH_WM_STATE_ADD,
                                   ewmh._NET_WM_STATE_MAXIMIZED_VERT, ewmh._NET_WM_STATE_MAXIMIZED_HORZ,
                                   XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
}

// Iconifying is the window manager's business (ICCCM 4.1.4).
void X11Desktop::Minimize(WindowHandle window) {
  // Without a window manager no one would act on WM_CHANGE_STATE, so nothing is sent.
  if (!x_->HasWindowManager()) return;
  SendToRoot(*x_, window, x_->WmChangeState(), kIconicState);
}

void X11Desktop::Restore(WindowHandle window) {
  // Mapping is asked only for a window that is not viewable; an already viewable one is only
  // activated.
  if (!IsWindowVisible(window)) xcb_map_window(x_->Xcb(), window);
  Activate(window);
}

void X11Desktop::Activate(WindowHandle window) {
  xcb_ewmh_connection_t& ewmh = x_->Ewmh();
  // Activate is also reached through Restore and SetForegroundWindow. ServerTime costs a round
  // trip and may hold events read meanwhile for the next DispatchEvents.
  if (!x_->Supports(ewmh._NET_ACTIVE_WINDOW)) return;
  // A pager's request (source 2) with a current time: window managers refuse
  // activation requests that look stale.
  xcb_ewmh_request_change_active_window(&ewmh, x_->Screen(), window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                        x_->ServerTime(), XCB_NONE);
}

bool X11Desktop::ListsDeleteWindow(WindowHandle window) {
  xcb_connection_t* c = x_->Xcb();
  xcb_generic_error_t* error = nullptr;
  xcb_icccm_get_wm_protocols_reply_t protocols;
  bool listed = false;
  // A failed reply or a window without WM_PROTOCOLS leaves `listed` false.
  if (xcb_icccm_get_wm_protocols_reply(c, xcb_icccm_get_wm_protocols(c, window, x_->Ewmh().WM_PROTOCOLS), &protocols, &error)) {
    listed = std::find(protocols.atoms, protocols.atoms + protocols.atoms_len, x_->WmDeleteWindow()) !=
             protocols.atoms + protocols.atoms_len;
    xcb_icccm_get_wm_protocols_reply_wipe(&protocols);
  }
  std::free(error);
  return listed;
}

// Asks, never kills: a client that ignores the request stays.
void X11Desktop::PostCloseRequest(WindowHandle window) {
  if (!x_->Open() || window == 0) return;
  xcb_ewmh_connection_t& ewmh = x_->Ewmh();
  // Only a window the manager manages now; a withdrawn one (a hidden window
  // of this program) is asked itself.
  std::uint32_t state = kWithdrawnState;
  // A window without WM_STATE counts as unmanaged, like one in WithdrawnState.
  const bool managed = HasWmState(window, &state) && state != kWithdrawnState;
  if (x_->Supports(ewmh._NET_CLOSE_WINDOW) && managed) {
    xcb_ewmh_request_close_window(&ewmh, x_->Screen(), window, XCB_CURRENT_TIME, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
  } else if (ListsDeleteWindow(window)) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = ewmh.WM_PROTOCOLS;
    message.data.data32[0] = x_->WmDeleteWindow();
    message.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask delivers the event to the client that created the window.
    xcb_send_event(x_->Xcb(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  }
  xcb_flush(x_->Xcb());
}

WindowHandle X11Desktop::GetForegroundWindow() {
  xcb_ewmh_connection_t& ewmh = x_->Ewmh();
  if (!x_->Open() || !x_->Supports(ewmh._NET_ACTIVE_WINDOW)) return 0;
  xcb_window_t active = XCB_NONE;
  xcb_generic_error_t* error = nullptr;
  // A failed reply yields XCB_NONE, returned as 0.
  if (!xcb_ewmh_get_active_window_reply(&ewmh, xcb_ewmh_get_active_window(&ewmh, x_->Screen()), &active, &error))
    active = XCB_NONE;
  std::free(error);
  return active;
}

// Stacking of a managed window goes to the window manager as a configure
// request; without one the server raises it at once.
void X11Desktop::BringWindowToTop(WindowHandle window) {
  if (!x_->Open() || window == 0) return;
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  // Only the stacking mode is sent; nothing else about the window changes.
  xcb_configure_window(x_->Xcb(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  xcb_flush(x_->Xcb());
}

void X11Desktop::SetForegroundWindow(WindowHandle window) {
  if (!x_->Open() || window == 0) return;
  // Activation is left to the window manager; without _NET_ACTIVE_WINDOW support Activate sends
  // nothing.
  Activate(window);
  xcb_flush(x_->Xcb());
}

}  // namespace quendrix::linuxqt
