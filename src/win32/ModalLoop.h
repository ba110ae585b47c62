#pragma once
#include <functional>
#include <vector>

#include "win32/Win32.h"

namespace quendrix::win32 {

// While a modal window runs, the program's other visible windows take no
// input. The tray icon's window is hidden and so stays usable.
class DisabledWindows {
 public:
  explicit DisabledWindows(HWND modal);
  ~DisabledWindows();
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  static BOOL CALLBACK DisableOne(HWND window, LPARAM self);
  HWND modal_;
  std::vector<HWND> disabled_;
};

// Dispatches messages until `done` answers true. A WM_QUIT ends the loop too
// and is posted again, so that every loop around this one ends as well.
// `preTranslate` sees each message first and returns true when it has
// handled it.
void RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& preTranslate);

}  // namespace quendrix::win32
