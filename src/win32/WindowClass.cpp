#include "win32/WindowClass.h"

namespace quendrix::win32 {

void RegisterProgramClass(const WindowContext& context, const char* name, WNDPROC procedure) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExA(context.Instance(), name, &existing)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = context.Instance();
  windowClass.hIcon = context.LargeIcon();
  windowClass.hIconSm = context.SmallIcon();
  windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  ::RegisterClassExA(&windowClass);
}

}  // namespace quendrix::win32
