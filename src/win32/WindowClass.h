#pragma once
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// Registers a window class of the program once per process; later calls with
// the same name do nothing.
void RegisterProgramClass(const WindowContext& context, const wchar_t* name, WNDPROC procedure);

// The object that a window procedure serves, kept in the window's user data.
template <class Owner>
Owner* OwnerOf(HWND window) {
  return reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

inline void SetOwner(HWND window, void* owner) {
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
}

}  // namespace quendrix::win32
