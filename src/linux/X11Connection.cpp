/*
 * Opens one Xlib display, hands its event queue to xcb and does all further work through the xcb
 * connection: the EWMH atoms and a few ICCCM ones are interned, an input-only window is created
 * for timestamps and _NET_SUPPORTED is read. ServerTime keeps any event read while it waits in a
 * queue that DispatchEvents drains before polling the socket, so the handler sees events in the
 * order they arrived. Xlib is used again only to convert text properties to UTF-8.
 */
#include "linux/X11Connection.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <utility>

namespace quendrix::linuxqt {

struct X11Connection::Xlib {
  Display* display = nullptr;
};

X11Connection::X11Connection() : xlib_(std::make_unique<Xlib>()) {
  xlib_->display = XOpenDisplay(nullptr);
  // On failure connection_ stays null, so Open() is false and every other member keeps its
  // default.
  if (xlib_->display == nullptr) return;
  // Events are read through xcb only; Xlib must not take them first.
  XSetEventQueueOwner(xlib_->display, XCBOwnsEventQueue);
  connection_ = XGetXCBConnection(xlib_->display);
  screen_ = DefaultScreen(xlib_->display);
  root_ = static_cast<xcb_window_t>(RootWindow(xlib_->display, screen_));
  // The EWMH atom requests go out together and their replies are taken together; a null error
  // pointer drops any error.
  xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(connection_, &ewmh_);
  xcb_ewmh_init_atoms_replies(&ewmh_, cookies, nullptr);
  wmState_ = Intern("WM_STATE");
  wmChangeState_ = Intern("WM_CHANGE_STATE");
  wmDeleteWindow_ = Intern("WM_DELETE_WINDOW");
  clockAtom_ = Intern("_QUENDRIX_CLOCK");

  // A 1x1 input-only child of the root, placed at -1,-1 and selecting only property changes, so
  // the PropertyNotify that ServerTime waits for reaches this connection.
  clockWindow_ = xcb_generate_id(connection_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, clockWindow_, root_, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  RefreshSupported();
}

X11Connection::~X11Connection() {
  for (xcb_generic_event_t* event : held_) std::free(event);
  if (xlib_->display == nullptr) return;
  xcb_ewmh_connection_wipe(&ewmh_);
  XCloseDisplay(xlib_->display);
}

// only_if_exists is 0, so the server creates a missing atom; a failed request yields
// XCB_ATOM_NONE.
xcb_atom_t X11Connection::Intern(const char* name) {
  auto reply = TakeReply(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void X11Connection::RefreshSupported() {
  // Cleared first: when the reply fails, as without a window manager, the set stays empty and
  // HasWindowManager reads false.
  supported_.clear();
  xcb_ewmh_get_atoms_reply_t atoms;
  xcb_generic_error_t* error = nullptr;
  if (xcb_ewmh_get_supported_reply(&ewmh_, xcb_ewmh_get_supported(&ewmh_, screen_), &atoms, &error)) {
    supported_.insert(atoms.atoms, atoms.atoms + atoms.atoms_len);
    xcb_ewmh_get_atoms_reply_wipe(&atoms);
  }
  std::free(error);
}

xcb_timestamp_t X11Connection::ServerTime() {
  // Appending zero bytes leaves the value as it is, but the server still sends a PropertyNotify
  // that carries its current time.
  xcb_change_property(connection_, XCB_PROP_MODE_APPEND, clockWindow_, clockAtom_, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(connection_);
  // Other events may come first; they are kept for the handler, which must
  // not run in the middle of an operation.
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
    // The high bit marks events sent with SendEvent and is masked off before the type is compared.
    const auto type = event->response_type & 0x7F;
    const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
    if (type == XCB_PROPERTY_NOTIFY && property->window == clockWindow_) {
      const xcb_timestamp_t time = property->time;
      std::free(event);
      return time;
    }
    if (handler_) held_.push_back(event);
    else std::free(event);
  }
  // xcb_wait_for_event returns null only when the connection has failed.
  return XCB_CURRENT_TIME;  // the connection broke
}

void X11Connection::SetEventHandler(std::function<void(const xcb_generic_event_t&)> handler) {
  handler_ = std::move(handler);
}

void X11Connection::DispatchEvents() {
  if (!Open()) return;
  for (;;) {
    xcb_generic_event_t* event = nullptr;
    // Held events go first, since they were read from the socket before anything still waiting
    // there.
    if (!held_.empty()) {
      event = held_.front();
      held_.pop_front();
    } else {
      event = xcb_poll_for_event(connection_);
    }
    if (event == nullptr) return;
    if (handler_) handler_(*event);
    std::free(event);
  }
}

std::string X11Connection::DecodeText(xcb_atom_t encoding, std::uint8_t format, const char* value,
                                      std::uint32_t length) {
  if (encoding == ewmh_.UTF8_STRING) return std::string(value, length);
  XTextProperty property{};
  property.value = reinterpret_cast<unsigned char*>(const_cast<char*>(value));
  property.encoding = encoding;
  property.format = format;
  property.nitems = length;
  char** list = nullptr;
  int count = 0;
  // A negative result is an error; a positive one counts characters that could not be converted,
  // and the text is still taken. Only the first string of the list is kept.
  if (Xutf8TextPropertyToTextList(xlib_->display, &property, &list, &count) < Success || list == nullptr) return {};
  std::string text = count > 0 ? list[0] : "";
  XFreeStringList(list);
  return text;
}

}  // namespace quendrix::linuxqt
