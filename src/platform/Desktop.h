#pragma once
// The window-manager calls the watcher needs. Results that the watcher never
// looks at are not returned.
#include <cstdint>
#include <string>

namespace quendrix {

// A top-level window's handle, carried as a 32-bit value; 0 names no window.
using WindowHandle = std::uint32_t;

enum class ShowCommand { Maximize = 3, Minimize = 6, Restore = 9 };

// The OS version values the program takes at start; all 0 when unknown.
struct OsVersion {
  std::uint32_t platformId = 0;
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
};

// How much of the desktop the program can see and act on.
enum class DesktopReach {
  AllWindows,
  NoWindowSystem,  // no display could be reached
  NoWindowAccess,  // the desktop keeps other programs' windows from it
};

class WindowVisitor {
 public:
  virtual ~WindowVisitor() = default;
  // Returns false to stop the enumeration.
  virtual bool Visit(WindowHandle window) = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Every top-level window, hidden ones included, on the calling thread.
  virtual void EnumWindows(WindowVisitor& visitor) = 0;
  // Sets title to the window's title in UTF-8, empty when it has none or it
  // cannot be read; a character that cannot be read is U+FFFD. At least its
  // first 255 UTF-16 units: the watcher cuts it to 254 itself, never inside
  // a character. The string's storage is reused from window to window.
  virtual void GetWindowText(WindowHandle window, std::string& title) = 0;
  virtual bool IsWindow(WindowHandle window) = 0;
  virtual bool IsWindowVisible(WindowHandle window) = 0;
  virtual bool IsIconic(WindowHandle window) = 0;
  virtual void ShowWindow(WindowHandle window, ShowCommand command) = 0;
  virtual void PostCloseRequest(WindowHandle window) = 0;
  virtual WindowHandle GetForegroundWindow() = 0;
  virtual std::uint32_t GetWindowThreadId(WindowHandle window) = 0;
  virtual bool AttachThreadInput(std::uint32_t attach, std::uint32_t attachTo, bool join) = 0;
  virtual void BringWindowToTop(WindowHandle window) = 0;
  virtual void SetForegroundWindow(WindowHandle window) = 0;
  // False when the timeout could not be read.
  virtual bool GetForegroundLockTimeout(std::uint32_t& milliseconds) = 0;
  virtual void SetForegroundLockTimeout(std::uint32_t milliseconds) = 0;
  // Where it is not all windows, the watch cannot act, and says why.
  virtual DesktopReach Reach() { return DesktopReach::AllWindows; }
};

}  // namespace quendrix
