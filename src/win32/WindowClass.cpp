/*
 * Registers a program window class once per process, with the program's icons, the arrow cursor
 * and the button-face background.
 */
#include "win32/WindowClass.h"

namespace quendrix::win32 {

void RegisterProgramClass(const WindowContext& context, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // An existing class is kept as it is, so the procedure of the first registration wins even when
  // a later call passes another one.
  if (::GetClassInfoExW(context.Instance(), name, &existing)) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = context.Instance();
  windowClass.hIcon = context.LargeIcon();
  windowClass.hIconSm = context.SmallIcon();
  windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // A system colour index plus one stands for that colour's system brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  ::RegisterClassExW(&windowClass);
}

}  // namespace quendrix::win32
