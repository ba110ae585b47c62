#pragma once
// The system timers behind the portable Timer (ui/Timer.h).
#include <cstdint>

namespace quendrix {

class Timer;

class TimerService {
 public:
  virtual ~TimerService() = default;
  // Starts a fresh periodic count for the timer, replacing any count under
  // way; false when the system has no timer left. When the count runs out
  // the service calls the timer's Fire.
  virtual bool Arm(Timer& timer, std::uint32_t milliseconds) = 0;
  virtual void Disarm(Timer& timer) = 0;
};

}  // namespace quendrix
