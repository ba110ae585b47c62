#include "wayland/EventPump.h"

#include "wayland/WaylandDesktop.h"

namespace quendrix::wayland {

EventPump::EventPump(WaylandDesktop& desktop)
    : desktop_(desktop), notifier_(desktop.EventDescriptor(), QSocketNotifier::Read) {
  notifier_.setEnabled(desktop.EventDescriptor() >= 0);
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
    if (!desktop_.DispatchEvents()) notifier_.setEnabled(false);
  });
}

}  // namespace quendrix::wayland
