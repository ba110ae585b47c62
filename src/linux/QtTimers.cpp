#include "linux/QtTimers.h"

#include <algorithm>
#include <limits>

#include "ui/Timer.h"

namespace quendrix::linuxqt {

bool QtTimers::Arm(Timer& timer, std::uint32_t milliseconds) {
  Disarm(timer);
  auto* qtimer = new QTimer();
  // QTimer counts in int; longer intervals wait as long as it can count.
  constexpr std::uint32_t kLongest = std::numeric_limits<int>::max();
  qtimer->setInterval(static_cast<int>(std::min(milliseconds, kLongest)));
  QObject::connect(qtimer, &QTimer::timeout, [&timer] { timer.Fire(); });
  qtimer->start();
  running_[&timer] = qtimer;
  return qtimer->isActive();
}

// A timer may disarm itself from its own tick, so its QTimer goes later.
void QtTimers::Disarm(Timer& timer) {
  const auto found = running_.find(&timer);
  if (found == running_.end()) return;
  found->second->stop();
  found->second->deleteLater();
  running_.erase(found);
}

}  // namespace quendrix::linuxqt
