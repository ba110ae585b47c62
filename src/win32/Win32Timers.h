#pragma once
#include <map>

#include "platform/TimerService.h"
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// System timers on a message-only window, class "QuendrixTimerWindow",
// made at the first arming: each Timer keeps one timer id for its lifetime.
class Win32Timers : public TimerService {
 public:
  explicit Win32Timers(WindowContext& context) : context_(context) {}
  ~Win32Timers() override;
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  bool Arm(Timer& timer, std::uint32_t milliseconds) override;
  void Disarm(Timer& timer) override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND Window();
  void Fire(UINT_PTR id);

  WindowContext& context_;
  HWND window_ = nullptr;
  std::map<Timer*, UINT_PTR> ids_;
  UINT_PTR nextId_ = 1;
};

}  // namespace quendrix::win32
