/*
 * Follows other programs' top-level windows on X11 through the shared X11Connection and reports
 * them to a WindowEventSink. Watch selects substructure events on the root, makes Handle the
 * connection's event handler, follows the client windows already present, and hooks Dispatch to
 * both the socket notifier and the dispatcher's aboutToBlock. Handle turns create and reparent
 * notices into newcomers, which Dispatch then follows for structure and property events. clients_
 * holds the windows seen carrying WM_STATE, and Report passes only those on. Watch(nullptr) clears
 * every selection and both sets.
 */
#include "linux/X11WindowEvents.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <utility>

#include "linux/X11ClientWindows.h"
#include "linux/X11Connection.h"

namespace quendrix::linuxqt {
namespace {

// Structure events bring a followed window's destruction; property events bring its WM_STATE and
// title changes.
constexpr std::uint32_t kFollowed = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;

void SelectEvents(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask) {
  xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace

X11WindowEvents::X11WindowEvents(X11Connection& x) : x_(x) {}

X11WindowEvents::~X11WindowEvents() { Watch(nullptr); }

void X11WindowEvents::Watch(WindowEventSink* sink) {
  // With the same sink, or a connection that is not open, nothing is selected a second time.
  if (!x_.Open() || sink == sink_) return;
  sink_ = sink;
  xcb_connection_t* c = x_.Xcb();
  if (sink == nullptr) {
    notifier_.reset();
    QObject::disconnect(aboutToBlock_);
    x_.SetEventHandler(nullptr);
    SelectEvents(c, x_.Root(), XCB_EVENT_MASK_NO_EVENT);
    for (xcb_window_t window : clients_) SelectEvents(c, window, XCB_EVENT_MASK_NO_EVENT);
    clients_.clear();
    newcomers_.clear();
    xcb_flush(c);
    return;
  }
  x_.SetEventHandler([this](const xcb_generic_event_t& event) { Handle(event); });
  SelectEvents(c, x_.Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
  Follow(FindClientWindows(x_));
  xcb_flush(c);

  // Events arrive on the socket, or are read off it by xcb while it waits for
  // a reply: the second kind only show when asked for before the loop sleeps.
  notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, &context_, [this] { Dispatch(); });
  if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
    aboutToBlock_ =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context_, [this] { Dispatch(); });
}

void X11WindowEvents::ScheduleFlush() {
  QTimer::singleShot(0, &context_, [this] {
    if (sink_) sink_->FlushWindowEvents();
  });
}

void X11WindowEvents::Dispatch() {
  x_.DispatchEvents();
  while (!newcomers_.empty()) {
    // std::exchange empties newcomers_ before Follow, so windows announced by the events
    // dispatched next are gathered for another round; the loop ends once a round brings none.
    Follow(std::exchange(newcomers_, {}));
    x_.DispatchEvents();
  }
}

void X11WindowEvents::Handle(const xcb_generic_event_t& event) {
  // Masking with 0x7F drops the bit that marks an event sent by another client, so such events are
  // handled like the server's own.
  switch (event.response_type & 0x7F) {
    case XCB_CREATE_NOTIFY: {
      const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
      if (created.override_redirect) break;
      // A reused handle loses its client standing: it is reported again only once it carries
      // WM_STATE anew.
      clients_.erase(created.window);
      if (sink_) sink_->WindowCreated(created.window);
      newcomers_.push_back(created.window);
      break;
    }
    case XCB_REPARENT_NOTIFY: {
      const auto& reparented = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
      // A window already known as a client is not followed again after being reparented.
      if (!reparented.override_redirect && !clients_.count(reparented.window)) newcomers_.push_back(reparented.window);
      break;
    }
    case XCB_MAP_NOTIFY: Report(reinterpret_cast<const xcb_map_notify_event_t&>(event).window); break;
    case XCB_DESTROY_NOTIFY: clients_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window); break;
    case XCB_PROPERTY_NOTIFY: OnProperty(reinterpret_cast<const xcb_property_notify_event_t&>(event)); break;
    default: break;
  }
}

void X11WindowEvents::OnProperty(const xcb_property_notify_event_t& event) {
  if (event.atom == x_.WmState()) {
    // A deleted WM_STATE takes the window out of clients_, so it goes unreported until the
    // property is set again.
    if (event.state == XCB_PROPERTY_DELETE) {
      clients_.erase(event.window);
      return;
    }
    clients_.insert(event.window);
    Report(event.window);
  } else if (event.atom == x_.Ewmh()._NET_WM_NAME || event.atom == XCB_ATOM_WM_NAME) {
    Report(event.window);
  }
}

void X11WindowEvents::Quiet(WindowHandle window) { Select(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY); }

void X11WindowEvents::Resume(WindowHandle window) { Select(window, kFollowed); }

void X11WindowEvents::Select(WindowHandle window, std::uint32_t mask) {
  const auto id = static_cast<xcb_window_t>(window);
  // Handles that are not followed clients, or any handle while nothing is watched, are ignored.
  if (!sink_ || !clients_.count(id)) return;
  SelectEvents(x_.Xcb(), id, mask);
  xcb_flush(x_.Xcb());
}

void X11WindowEvents::Follow(const std::vector<xcb_window_t>& windows) {
  xcb_connection_t* c = x_.Xcb();
  std::vector<xcb_get_property_cookie_t> states;
  for (xcb_window_t window : windows) {
    SelectEvents(c, window, kFollowed);
    // A length of 0 asks only for the property's type, which is enough to tell whether WM_STATE is
    // there; all requests go out before the first reply is awaited.
    states.push_back(xcb_get_property(c, 0, window, x_.WmState(), x_.WmState(), 0, 0));
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    xcb_generic_error_t* error = nullptr;
    auto reply = TakeReply(xcb_get_property_reply(c, states[i], &error));
    std::free(error);
    // Type NONE means the window has no WM_STATE; a failed insert means a property notice already
    // made it a client and reported it, so it is not reported twice.
    if (!reply || reply->type == XCB_ATOM_NONE || !clients_.insert(windows[i]).second) continue;
    Report(windows[i]);
  }
}

void X11WindowEvents::Report(xcb_window_t window) {
  if (sink_ && clients_.count(window)) sink_->WindowChanged(window);
}

}  // namespace quendrix::linuxqt
