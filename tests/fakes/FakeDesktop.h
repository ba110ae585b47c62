#pragma once
// A scripted desktop: tests set up the windows, the foreground window, how
// the foreground lock behaves and what the system answers, then read the log
// of every call made, so that a test reads "given these windows, these calls
// happen".
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Desktop.h"

namespace quendrix {

struct FakeWindow {
  WindowHandle handle = 0;
  std::string title;
  bool visible = true;
  bool iconic = false;
  std::uint32_t threadId = 0;
  bool exists = true;  // a destroyed window is neither enumerated nor a window
};

// When SetForegroundWindow makes its window the foreground window.
enum class ForegroundPolicy {
  Allow,
  OnlyWhenLockTimeoutIsZero,  // the foreground lock holds while the timeout is not 0
  Refuse,
};

class FakeDesktop : public Desktop {
 public:
  // Windows are enumerated in the order they were added. The reference stays
  // valid while the desktop lives.
  FakeWindow& AddWindow(WindowHandle handle, std::string title);
  FakeWindow* Find(WindowHandle handle);
  void Destroy(WindowHandle handle);

  WindowHandle foreground = 0;
  bool attachSucceeds = true;
  ForegroundPolicy foregroundPolicy = ForegroundPolicy::Allow;
  std::uint32_t lockTimeout = 200000;
  bool lockTimeoutReadFails = false;

  // Every call, as "Name(arguments)", in the order made.
  std::vector<std::string> log;
  // The log's calls of the named operations only.
  std::vector<std::string> Calls(std::initializer_list<std::string_view> names) const;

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
  DesktopReach Reach() override { return reach; }

  DesktopReach reach = DesktopReach::AllWindows;

 private:
  FakeWindow* Existing(WindowHandle window);
  void Record(std::string call) { log.push_back(std::move(call)); }
  std::deque<FakeWindow> windows_;
};

}  // namespace quendrix
