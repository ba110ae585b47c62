#pragma once
// The application object's own window. X11 has no taskbar entry apart from
// the windows themselves, so this window is never mapped: it is a hidden
// widget that gives the application a stable handle, and it counts as
// visible while any of the program's forms or boxes is, which is all the
// check tick asks of it (LinuxPlatform::ApplicationWindowVisible).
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

  // The native windows of the program's forms, shown or not.
  const std::set<WindowHandle>& FormWindows() const { return formWindows_; }
  void FormCreated(WindowHandle window) { formWindows_.insert(window); }
  void FormDestroyed(WindowHandle window) { formWindows_.erase(window); }

 private:
  QWidget widget_;
  WindowHandle handle_;
  std::set<const void*> shown_;
  std::set<WindowHandle> formWindows_;
};

}  // namespace quendrix::linuxqt
