#pragma once
// The core carries window handles as 32-bit values. Windows guarantees that a
// window handle's upper half is the sign extension of its lower half, so the
// value is truncated on the way in and sign-extended on the way out.
#include <cstdint>

#include "platform/Desktop.h"
#include "win32/Win32.h"

namespace quendrix::win32 {

inline WindowHandle ToHandle(HWND window) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}

inline HWND ToHwnd(WindowHandle handle) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(handle)));
}

}  // namespace quendrix::win32
