#include "win32/Win32.h"

#include <commctrl.h>

#include "shell/Program.h"
#include "win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  ::InitCommonControlsEx(&controls);
  quendrix::win32::Win32Platform platform(instance);
  return quendrix::RunProgram(platform);
}
