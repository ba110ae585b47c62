#pragma once
#include "platform/WindowEvents.h"
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// Window events from out-of-context WinEvent hooks: creation, showing and
// renaming of other processes' top-level windows, delivered by the thread's
// message loop (also inside modal loops). The flush is a message posted to a
// message-only window, class "QuendrixEventWindow", so that it comes after
// the hook events already queued.
class Win32WindowEvents : public WindowEvents {
 public:
  explicit Win32WindowEvents(WindowContext& context) : context_(context) {}
  ~Win32WindowEvents() override;
  Win32WindowEvents(const Win32WindowEvents&) = delete;
  Win32WindowEvents& operator=(const Win32WindowEvents&) = delete;

  void Watch(WindowEventSink* sink) override;
  void ScheduleFlush() override;

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                               DWORD time);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Unhook();

  WindowContext& context_;
  WindowEventSink* sink_ = nullptr;
  HWINEVENTHOOK createAndShow_ = nullptr;
  HWINEVENTHOOK nameChange_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace quendrix::win32
