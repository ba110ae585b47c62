#pragma once
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// The application object's own top-level window, class "QuendrixApplication",
// titled with the application title: the program's taskbar entry. It has no
// size of its own; the forms are owned by it, so they need no taskbar entry.
// A close request to it closes the main form; the end of the session ends
// the program.
class ApplicationWindow {
 public:
  ApplicationWindow(WindowContext& context, Application& application);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Close();
  WindowContext& context_;
  Application& application_;
  HWND window_;
};

}  // namespace quendrix::win32
