// Bringing a window to the front past the foreground lock, which keeps a
// program that is not in front from taking the foreground.
#include "watcher/Watcher.h"

namespace quendrix {

void Watcher::ForceForeground(WindowHandle window) {
  if (desktop_.IsIconic(window)) desktop_.ShowWindow(window, ShowCommand::Restore);
  if (window == desktop_.GetForegroundWindow()) return;
  if (!attachRoute_) {
    BringToFront(window);
    return;
  }
  if (!BringToFrontAttached(window)) BringToFrontUnlocked(window);
}

void Watcher::BringToFront(WindowHandle window) {
  desktop_.BringWindowToTop(window);
  desktop_.SetForegroundWindow(window);
}

// Joins the window's thread to the foreground thread's input, which lets it
// take the foreground; true when the window is in front afterwards.
bool Watcher::BringToFrontAttached(WindowHandle window) {
  const std::uint32_t foregroundThread = desktop_.GetWindowThreadId(desktop_.GetForegroundWindow());
  const std::uint32_t windowThread = desktop_.GetWindowThreadId(window);
  if (!desktop_.AttachThreadInput(windowThread, foregroundThread, true)) return false;
  BringToFront(window);
  desktop_.AttachThreadInput(windowThread, foregroundThread, false);
  return window == desktop_.GetForegroundWindow();
}

// Lifts the lock for the two calls by setting its timeout to 0 and puts the
// timeout back at once. A timeout that could not be read is left alone, since
// there would be nothing to put back.
void Watcher::BringToFrontUnlocked(WindowHandle window) {
  std::uint32_t saved = 0;
  if (!desktop_.GetForegroundLockTimeout(saved)) {
    BringToFront(window);
    return;
  }
  desktop_.SetForegroundLockTimeout(0);
  BringToFront(window);
  desktop_.SetForegroundLockTimeout(saved);
}

}  // namespace quendrix
