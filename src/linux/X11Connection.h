#pragma once
// The desktop's own X connection: one Xlib display driven through xcb, the
// EWMH and ICCCM atoms, what the window manager says it supports, and fresh
// server timestamps. Xlib itself is kept to this file's implementation (its
// macros clash with Qt's names).
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace quendrix::linuxqt {

// A reply of xcb, freed with free().
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
XcbReply<Reply> TakeReply(Reply* reply) {
  return XcbReply<Reply>(reply, &std::free);
}

class X11Connection {
 public:
  // Opens $DISPLAY; Open() tells whether that worked.
  X11Connection();
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  bool Open() const { return connection_ != nullptr; }
  xcb_connection_t* Xcb() const { return connection_; }
  xcb_ewmh_connection_t& Ewmh() { return ewmh_; }
  int Screen() const { return screen_; }
  xcb_window_t Root() const { return root_; }

  xcb_atom_t WmState() const { return wmState_; }
  xcb_atom_t WmChangeState() const { return wmChangeState_; }
  xcb_atom_t WmDeleteWindow() const { return wmDeleteWindow_; }

  // Reads _NET_SUPPORTED again: a window manager may come or go.
  void RefreshSupported();
  bool Supports(xcb_atom_t atom) const { return supported_.count(atom) != 0; }
  bool HasWindowManager() const { return !supported_.empty(); }

  // The server's time now, from a property change on a window of our own.
  xcb_timestamp_t ServerTime();
  // Who takes the events read from the connection; without one they are
  // dropped (in practice the errors of requests on windows that had gone,
  // which nothing looks at).
  void SetEventHandler(std::function<void(const xcb_generic_event_t&)> handler);
  // Hands every event read so far, and every one waiting on the socket, to
  // the handler. Called only where the handler may send requests of its own.
  void DispatchEvents();

  // A WM_NAME-style text property in any encoding, as UTF-8.
  std::string DecodeText(xcb_atom_t encoding, std::uint8_t format, const char* value, std::uint32_t length);

 private:
  xcb_atom_t Intern(const char* name);
  struct Xlib;
  std::unique_ptr<Xlib> xlib_;
  xcb_connection_t* connection_ = nullptr;
  xcb_ewmh_connection_t ewmh_{};
  int screen_ = 0;
  xcb_window_t root_ = 0;
  xcb_window_t clockWindow_ = 0;
  xcb_atom_t wmState_ = 0;
  xcb_atom_t wmChangeState_ = 0;
  xcb_atom_t wmDeleteWindow_ = 0;
  xcb_atom_t clockAtom_ = 0;
  std::set<xcb_atom_t> supported_;
  std::function<void(const xcb_generic_event_t&)> handler_;
  std::deque<xcb_generic_event_t*> held_;  // read while waiting for the clock
};

}  // namespace quendrix::linuxqt
