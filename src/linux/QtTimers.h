#pragma once
// The program's timers on QTimer, ticking on the thread's event loop (also
// inside modal loops).
#include <QObject>
#include <QTimer>
#include <map>

#include "platform/TimerService.h"

namespace quendrix::linuxqt {

class QtTimers : public TimerService {
 public:
  bool Arm(Timer& timer, std::uint32_t milliseconds) override;
  void Disarm(Timer& timer) override;

 private:
  std::map<Timer*, QTimer*> running_;
};

}  // namespace quendrix::linuxqt
