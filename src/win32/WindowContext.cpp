#include "win32/WindowContext.h"

#include "ui/Application.h"
#include "win32/ResourceIds.h"
#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

int ScreenDpi() {
  const HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

HICON LoadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUENDRIX), IMAGE_ICON,
                                         ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                         LR_DEFAULTCOLOR));
}

}  // namespace

WindowContext::WindowContext(HINSTANCE instance)
    : instance_(instance),
      dpi_(ScreenDpi()),
      largeIcon_(LoadProgramIcon(instance, SM_CXICON, SM_CYICON)),
      smallIcon_(LoadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON)) {}

// The application window stands for the program in the taskbar while any of
// its forms is on screen; it never takes the activation from them.
void WindowContext::FormShown() {
  if (++visibleForms_ == 1 && applicationWindow) ::ShowWindow(applicationWindow, SW_SHOWNOACTIVATE);
}

void WindowContext::FormHidden() {
  if (--visibleForms_ == 0 && applicationWindow) ::ShowWindow(applicationWindow, SW_HIDE);
}

// The core reports its own errors; one only arrives here when it escaped the
// core's guard, and the standard error box is still the place for it.
void WindowContext::Report(const std::exception& error) {
  if (application)
    application->ShowException(error);
  else
    ::MessageBoxW(nullptr, ToWide(error.what()).c_str(), nullptr, MB_OK | MB_ICONSTOP);
}

}  // namespace quendrix::win32
