#pragma once
// The application object's own window. X11 has no taskbar entry apart from
// the windows themselves, so this window is never mapped: it is a hidden
// widget that gives the application a stable handle, and it counts as
// visible while any of the program's forms or boxes is, which is all the
// check tick asks of it.
#include <QWidget>
#include <set>

#include "platform/Desktop.h"

namespace quendrix::linuxqt {

class ApplicationWindow {
 public:
  ApplicationWindow();

  void SetTitle(const QString& title) { widget_.setWindowTitle(title); }

  WindowHandle Handle() const { return handle_; }
  bool Visible() const { return !shown_.empty(); }
  void Shown(const void* window) { shown_.insert(window); }
  void Hidden(const void* window) { shown_.erase(window); }

 private:
  QWidget widget_;
  WindowHandle handle_;
  std::set<const void*> shown_;
};

// The desktop as the program sees it: its own application window answers
// for itself, everything else goes to the real desktop.
class ProgramDesktop : public Desktop {
 public:
  ProgramDesktop(Desktop& desktop, const ApplicationWindow& application)
      : desktop_(desktop), application_(application) {}

  void EnumWindows(WindowVisitor& visitor) override { desktop_.EnumWindows(visitor); }
  void GetWindowText(WindowHandle window, char* buffer, int maxCount) override {
    desktop_.GetWindowText(window, buffer, maxCount);
  }
  bool IsWindow(WindowHandle window) override { return IsApplication(window) || desktop_.IsWindow(window); }
  bool IsWindowVisible(WindowHandle window) override {
    return IsApplication(window) ? application_.Visible() : desktop_.IsWindowVisible(window);
  }
  bool IsIconic(WindowHandle window) override { return desktop_.IsIconic(window); }
  void ShowWindow(WindowHandle window, ShowCommand command) override { desktop_.ShowWindow(window, command); }
  void PostCloseRequest(WindowHandle window) override { desktop_.PostCloseRequest(window); }
  WindowHandle GetForegroundWindow() override { return desktop_.GetForegroundWindow(); }
  std::uint32_t GetWindowThreadId(WindowHandle window) override { return desktop_.GetWindowThreadId(window); }
  bool AttachThreadInput(std::uint32_t attach, std::uint32_t attachTo, bool join) override {
    return desktop_.AttachThreadInput(attach, attachTo, join);
  }
  void BringWindowToTop(WindowHandle window) override { desktop_.BringWindowToTop(window); }
  void SetForegroundWindow(WindowHandle window) override { desktop_.SetForegroundWindow(window); }
  bool GetForegroundLockTimeout(std::uint32_t& milliseconds) override {
    return desktop_.GetForegroundLockTimeout(milliseconds);
  }
  void SetForegroundLockTimeout(std::uint32_t milliseconds) override {
    desktop_.SetForegroundLockTimeout(milliseconds);
  }

 private:
  bool IsApplication(WindowHandle window) const {
    return window != 0 && window == application_.Handle();
  }
  Desktop& desktop_;
  const ApplicationWindow& application_;
};

}  // namespace quendrix::linuxqt
