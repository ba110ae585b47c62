#include "linux/ApplicationWindow.h"

namespace quendrix::linuxqt {

// The native window id is the handle; it stays the same for the whole run.
ApplicationWindow::ApplicationWindow() {
  handle_ = static_cast<WindowHandle>(widget_.winId());
}

}  // namespace quendrix::linuxqt
