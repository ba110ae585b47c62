#pragma once
// A periodic timer with the semantics the program relies on: setting Interval
// or Enabled to the value it has changes nothing and a running count goes on;
// a new Interval restarts the count of an enabled timer; enabling starts a
// fresh count; a timer whose Interval is 0 never fires.
#include <cstdint>
#include <functional>

#include "platform/TimerService.h"

namespace quendrix {

class Timer {
 public:
  explicit Timer(TimerService& service) : service_(service) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // Called by the service when the count has run out.
  void Fire();

 private:
  void Update();
  TimerService& service_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = false;  // every timer of the program is designed disabled
  bool armed_ = false;
};

}  // namespace quendrix
