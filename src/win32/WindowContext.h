#pragma once
// What the program's windows share: the module instance, the application
// object and its window, the main form, the icons, and the count of visible
// forms that decides whether the application window (the taskbar entry) shows.
#include <exception>

#include "win32/Win32.h"

namespace quendrix {
class Application;
class Tmx1;
}  // namespace quendrix

namespace quendrix::win32 {

class WindowContext {
 public:
  explicit WindowContext(HINSTANCE instance);
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;

  HINSTANCE Instance() const { return instance_; }
  int Dpi() const { return dpi_; }
  // A length of the design (at 96 dots per inch) in pixels of this screen.
  int Scale(int designPixels) const { return ::MulDiv(designPixels, dpi_, 96); }
  HICON LargeIcon() const { return largeIcon_; }
  HICON SmallIcon() const { return smallIcon_; }

  Application* application = nullptr;
  HWND applicationWindow = nullptr;
  Tmx1* mainForm = nullptr;

  // A form or box of the program became visible, or stopped being visible.
  void FormShown();
  void FormHidden();

  // Runs one event of the core from a window procedure. An error must never
  // unwind through the system's frames, so whatever escapes is reported here.
  template <class Event>
  void Run(Event&& event) {
    try {
      event();
    } catch (const std::exception& error) {
      Report(error);
    }
  }

 private:
  void Report(const std::exception& error);
  HINSTANCE instance_;
  int dpi_;
  HICON largeIcon_;
  HICON smallIcon_;
  int visibleForms_ = 0;
};

}  // namespace quendrix::win32
