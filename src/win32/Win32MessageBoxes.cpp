#include "win32/Win32MessageBoxes.h"

#include "win32/ModalLoop.h"

namespace quendrix::win32 {

void Win32MessageBoxes::ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) {
  const UINT icon = kind == MessageKind::Error ? MB_ICONSTOP : MB_ICONINFORMATION;
  context_.FormShown();
  {
    const DisabledWindows others(nullptr);
    ::MessageBoxA(context_.applicationWindow, text.c_str(), caption.c_str(), MB_OK | icon);
  }
  context_.FormHidden();
}

}  // namespace quendrix::win32
