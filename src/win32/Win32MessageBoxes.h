#pragma once
#include "platform/MessageBoxService.h"
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// MessageBoxW, owned by the application window. While a box is open it counts
// as a visible form (the taskbar entry shows) and the program's other visible
// windows take no input.
class Win32MessageBoxes : public MessageBoxService {
 public:
  explicit Win32MessageBoxes(WindowContext& context) : context_(context) {}
  void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) override;

 private:
  WindowContext& context_;
};

}  // namespace quendrix::win32
