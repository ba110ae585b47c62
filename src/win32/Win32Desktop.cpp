#include "win32/Win32Desktop.h"

#include "win32/Handles.h"
#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

BOOL CALLBACK VisitWindow(HWND window, LPARAM visitor) {
  return reinterpret_cast<WindowVisitor*>(visitor)->Visit(ToHandle(window)) ? TRUE : FALSE;
}

// How long a window's thread may take to answer before it counts as not
// answering. The system flags a thread as hung only after 5 s; a window that
// stopped answering just now must not stop the check tick either.
constexpr UINT kAnswerTimeoutMs = 100;

// True when the window's thread answers a message. SMTO_BLOCK keeps this
// thread from running its own handlers while it waits.
bool Answers(HWND window) {
  if (::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId()) return true;
  if (::IsHungAppWindow(window)) return false;
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeoutMs, &result) != 0;
}

}  // namespace

void Win32Desktop::EnumWindows(WindowVisitor& visitor) {
  ::EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&visitor));
}

// One unit more than the watcher keeps, so that a character of two units at
// the end of what it keeps arrives whole and is left out whole.
void Win32Desktop::GetWindowText(WindowHandle window, std::string& title) {
  wchar_t buffer[256] = {};
  const int length = ::GetWindowTextW(ToHwnd(window), buffer, 256);
  title = FromWide(std::wstring_view(buffer, length > 0 ? static_cast<std::size_t>(length) : 0));
}

bool Win32Desktop::IsWindow(WindowHandle window) { return ::IsWindow(ToHwnd(window)) != FALSE; }

bool Win32Desktop::IsWindowVisible(WindowHandle window) { return ::IsWindowVisible(ToHwnd(window)) != FALSE; }

bool Win32Desktop::IsIconic(WindowHandle window) { return ::IsIconic(ToHwnd(window)) != FALSE; }

// ShowWindow on another thread's window waits for that thread; one that does
// not answer would stop the check tick for good.
void Win32Desktop::ShowWindow(WindowHandle window, ShowCommand command) {
  const HWND hwnd = ToHwnd(window);
  const int show = static_cast<int>(command);
  if (Answers(hwnd))
    ::ShowWindow(hwnd, show);
  else
    ::ShowWindowAsync(hwnd, show);
}

void Win32Desktop::PostCloseRequest(WindowHandle window) { ::PostMessageW(ToHwnd(window), WM_CLOSE, 0, 0); }

WindowHandle Win32Desktop::GetForegroundWindow() { return ToHandle(::GetForegroundWindow()); }

std::uint32_t Win32Desktop::GetWindowThreadId(WindowHandle window) {
  const HWND hwnd = ToHwnd(window);
  const std::uint32_t thread = ::GetWindowThreadProcessId(hwnd, nullptr);
  if (Answers(hwnd))
    hungThreads_.erase(thread);
  else
    hungThreads_.insert(thread);
  return thread;
}

// Joining input with a hung thread can block this one; reporting failure lets
// the caller take its other route to the front.
bool Win32Desktop::AttachThreadInput(std::uint32_t attach, std::uint32_t attachTo, bool join) {
  if (join && (hungThreads_.count(attach) != 0 || hungThreads_.count(attachTo) != 0)) return false;
  return ::AttachThreadInput(attach, attachTo, join ? TRUE : FALSE) != FALSE;
}

// Raising another thread's window waits for it too; the asynchronous form of
// the same move serves a window that does not answer.
void Win32Desktop::BringWindowToTop(WindowHandle window) {
  const HWND hwnd = ToHwnd(window);
  if (Answers(hwnd))
    ::BringWindowToTop(hwnd);
  else
    ::SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

void Win32Desktop::SetForegroundWindow(WindowHandle window) { ::SetForegroundWindow(ToHwnd(window)); }

bool Win32Desktop::GetForegroundLockTimeout(std::uint32_t& milliseconds) {
  DWORD value = 0;
  if (!::SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &value, 0)) return false;
  milliseconds = value;
  return true;
}

// The new value travels in the pointer argument itself; only the running
// system is changed, not the user's profile.
void Win32Desktop::SetForegroundLockTimeout(std::uint32_t milliseconds) {
  ::SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                          reinterpret_cast<PVOID>(static_cast<std::uintptr_t>(milliseconds)), SPIF_SENDCHANGE);
}

}  // namespace quendrix::win32
