#include "win32/Win32.h"

#include <commctrl.h>

#include "base/ProgramOptions.h"
#include "shell/Program.h"
#include "win32/Win32Commands.h"
#include "win32/Win32Platform.h"

// The wide entry point: the command line is read as UTF-16 (GetCommandLineW)
// and handed to the core as UTF-8, never through the ANSI code page.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace quendrix;
  const ParsedOptions parsed = ParseProgramOptions(win32::ProcessArguments(), OptionStyle::Windows);
  if (const auto code = win32::RunCommandLineCommand(parsed)) return *code;

  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  ::InitCommonControlsEx(&controls);
  win32::Win32Platform platform(instance, win32::ConfigFileArguments(parsed.options));
  return RunProgram(platform);
}
