/*
 * A timer is armed with the timer service only while it is enabled with a nonzero interval. Each
 * change disarms it and arms it afresh, and the destructor disarms it.
 */
#include "ui/Timer.h"

#include "base/Error.h"

namespace quendrix {

Timer::~Timer() {
  if (armed_) service_.Disarm(*this);
}

void Timer::SetInterval(std::uint32_t milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void Timer::Update() {
  if (armed_) {
    service_.Disarm(*this);
    armed_ = false;
  }
  if (!enabled_ || interval_ == 0) return;
  // When arming fails, the error leaves the timer enabled but unarmed.
  if (!service_.Arm(*this, interval_)) throw messages::NoTimersLeft();
  armed_ = true;
}

void Timer::Fire() {
  // The state is checked again, so a tick that arrives while disabled, or at interval 0, runs
  // nothing.
  if (enabled_ && interval_ != 0 && OnTimer) OnTimer();
}

}  // namespace quendrix
