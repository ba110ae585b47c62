#include "win32/ModalLoop.h"

namespace quendrix::win32 {

DisabledWindows::DisabledWindows(HWND modal) : modal_(modal) {
  ::EnumThreadWindows(::GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(this));
}

DisabledWindows::~DisabledWindows() {
  for (HWND window : disabled_)
    if (::IsWindow(window)) ::EnableWindow(window, TRUE);
}

BOOL CALLBACK DisabledWindows::DisableOne(HWND window, LPARAM self) {
  auto& windows = *reinterpret_cast<DisabledWindows*>(self);
  if (window == windows.modal_ || !::IsWindowVisible(window) || !::IsWindowEnabled(window)) return TRUE;
  ::EnableWindow(window, FALSE);
  windows.disabled_.push_back(window);
  return TRUE;
}

void RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& preTranslate) {
  MSG message;
  while (!done()) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got < 0) return;
    if (preTranslate(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace quendrix::win32
