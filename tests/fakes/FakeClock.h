#pragma once
// A clock the tests advance by hand; it stands in for the system timers.
#include <cstdint>
#include <map>

#include "ui/Timer.h"

namespace quendrix {

class FakeClock : public TimerService {
 public:
  bool Arm(Timer& timer, std::uint32_t milliseconds) override;
  void Disarm(Timer& timer) override;

  // Moves time on, firing every count that runs out on the way, in order.
  void Advance(std::uint64_t milliseconds);
  std::uint64_t Now() const { return now_; }
  bool IsArmed(const Timer& timer) const { return counts_.count(&timer) != 0; }
  std::size_t ArmedCount() const { return counts_.size(); }
  // Makes Arm fail, as a system without free timers does.
  bool exhausted = false;

 private:
  struct Count {
    std::uint64_t due;
    std::uint32_t period;
  };
  std::map<const Timer*, Count> counts_;
  std::uint64_t now_ = 0;
};

}  // namespace quendrix
