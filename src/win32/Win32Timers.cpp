/*
 * Gives each Timer one WM_TIMER id on a hidden message-only window, made at the first Arm. Arm
 * reuses a timer's id, and Disarm kills the timer and forgets the id. Procedure finds this object
 * through the window's user data and passes the id to Fire. Fire runs the matching Timer's Fire
 * inside the context's error guard.
 */
#include "win32/Win32Timers.h"

#include "ui/Timer.h"
#include "win32/WindowClass.h"

namespace quendrix::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuendrixTimerWindow";

}  // namespace

// The window exists only once some timer was armed.
Win32Timers::~Win32Timers() {
  if (window_) ::DestroyWindow(window_);
}

HWND Win32Timers::Window() {
  if (!window_) {
    RegisterProgramClass(context_, kClassName, Procedure);
    // With HWND_MESSAGE as parent the window is message-only: it is never shown and gets no
    // broadcasts.
    window_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, context_.Instance(), nullptr);
    // The owner is stored after creation. Messages that arrive before this find no owner, and
    // Procedure passes them to DefWindowProcW.
    SetOwner(window_, this);
  }
  return window_;
}

// SetTimer with an id already running replaces that timer, which is the
// fresh count the caller asks for.
bool Win32Timers::Arm(Timer& timer, std::uint32_t milliseconds) {
  auto found = ids_.find(&timer);
  // A new timer takes nextId_. For example, the first two distinct timers get 1 and 2.
  const UINT_PTR id = found != ids_.end() ? found->second : nextId_;
  if (::SetTimer(Window(), id, milliseconds, nullptr) == 0) return false;
  // An id is only recorded and used up when SetTimer succeeded, so a failed first arming leaves no
  // entry.
  if (found == ids_.end()) {
    ids_.emplace(&timer, id);
    ++nextId_;
  }
  return true;
}

void Win32Timers::Disarm(Timer& timer) {
  const auto found = ids_.find(&timer);
  if (found == ids_.end()) return;
  // If the window was never made, there is no system timer to kill.
  if (window_) ::KillTimer(window_, found->second);
  ids_.erase(found);
}

void Win32Timers::Fire(UINT_PTR id) {
  // A linear search by id, since the map is keyed by Timer.
  for (const auto& [timer, timerId] : ids_) {
    if (timerId != id) continue;
    Timer* fired = timer;
    // The loop returns right after, so a Disarm from inside the timer's Fire may erase this entry
    // without breaking the iteration.
    context_.Run([fired] { fired->Fire(); });
    return;
  }
}

LRESULT CALLBACK Win32Timers::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Timers* self = OwnerOf<Win32Timers>(window);
  if (self && message == WM_TIMER) {
    self->Fire(wParam);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace quendrix::win32
