#pragma once
#include <cstdint>
#include <set>

#include "platform/Desktop.h"

namespace quendrix::win32 {

// The window-manager calls on user32. A window whose thread does not answer
// is never waited for: it is shown asynchronously, and its thread's input is
// not joined to another's.
class Win32Desktop : public Desktop {
 public:
  void EnumWindows(WindowVisitor& visitor) override;
  void GetWindowText(WindowHandle window, std::string& title) override;
  bool IsWindow(WindowHandle window) override;
  bool IsWindowVisible(WindowHandle window) override;
  bool IsIconic(WindowHandle window) override;
  void ShowWindow(WindowHandle window, ShowCommand command) override;
  void PostCloseRequest(WindowHandle window) override;
  WindowHandle GetForegroundWindow() override;
  std::uint32_t GetWindowThreadId(WindowHandle window) override;
  bool AttachThreadInput(std::uint32_t attach, std::uint32_t attachTo, bool join) override;
  void BringWindowToTop(WindowHandle window) override;
  void SetForegroundWindow(WindowHandle window) override;
  bool GetForegroundLockTimeout(std::uint32_t& milliseconds) override;
  void SetForegroundLockTimeout(std::uint32_t milliseconds) override;

 private:
  // Threads whose window was found hung when its thread id was asked for.
  std::set<std::uint32_t> hungThreads_;
};

}  // namespace quendrix::win32
