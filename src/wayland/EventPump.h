#pragma once
// Hands the Wayland desktop's events to it from the Qt event loop, as soon as
// its connection has any, so that its list of toplevels never lags behind.
// Stops watching once the connection has failed.
#include <QSocketNotifier>

namespace quendrix::wayland {

class WaylandDesktop;

class EventPump {
 public:
  explicit EventPump(WaylandDesktop& desktop);

 private:
  WaylandDesktop& desktop_;
  QSocketNotifier notifier_;
};

}  // namespace quendrix::wayland
