/*
 * Keeps each armed timer's due time and period. Advance fires the earliest due timer, moves it one
 * period on and repeats until nothing is due by the target time, so a single advance can fire a
 * timer several times.
 */
#include "fakes/FakeClock.h"

namespace quendrix {

bool FakeClock::Arm(Timer& timer, std::uint32_t milliseconds) {
  if (exhausted) return false;
  counts_[&timer] = Count{now_ + milliseconds, milliseconds};
  return true;
}

void FakeClock::Disarm(Timer& timer) { counts_.erase(&timer); }

void FakeClock::Advance(std::uint64_t milliseconds) {
  const std::uint64_t end = now_ + milliseconds;
  for (;;) {
    const Timer* next = nullptr;
    std::uint64_t due = end + 1;
    for (const auto& [timer, count] : counts_)
      if (count.due < due) {
        due = count.due;
        next = timer;
      }
    if (next == nullptr) break;
    now_ = due;
    // Rescheduled before Fire, so a timer that disarms itself in its handler stays disarmed.
    counts_[next].due += counts_[next].period;
    const_cast<Timer*>(next)->Fire();
  }
  now_ = end;
}

}  // namespace quendrix
