/*
 * Shows a message box as a visible form while the program's other windows take no input.
 */
#include "win32/Win32MessageBoxes.h"

#include "win32/ModalLoop.h"
#include "win32/WideText.h"

namespace quendrix::win32 {

void Win32MessageBoxes::ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) {
  const UINT icon = kind == MessageKind::Error ? MB_ICONSTOP : MB_ICONINFORMATION;
  context_.FormShown();
  {
    // The scope ends before FormHidden, so the windows take input again first.
    const DisabledWindows others(nullptr);
    ::MessageBoxW(context_.applicationWindow, ToWide(text).c_str(), ToWide(caption).c_str(), MB_OK | icon);
  }
  context_.FormHidden();
}

}  // namespace quendrix::win32
