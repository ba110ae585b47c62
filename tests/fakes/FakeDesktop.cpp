/*
 * Serves the Desktop interface from a list of scripted windows. Every call first records its name
 * and arguments in the log, then answers from the window state. Destroyed windows stay in the list
 * but count as absent, so calls on them answer as for an unknown handle, and handle 0 is never a
 * window. Whether the foreground changes depends on the policy and lock timeout fields the test
 * sets.
 */
#include "fakes/FakeDesktop.h"

#include <algorithm>

namespace quendrix {
namespace {

std::string Text(WindowHandle window) { return std::to_string(window); }

const char* Name(ShowCommand command) {
  switch (command) {
    case ShowCommand::Maximize: return "Maximize";
    case ShowCommand::Minimize: return "Minimize";
    case ShowCommand::Restore: return "Restore";
  }
  return "?";
}

}  // namespace

FakeWindow& FakeDesktop::AddWindow(WindowHandle handle, std::string title) {
  // A deque keeps earlier windows in place when new ones are added, so the references it hands out
  // stay valid.
  FakeWindow& window = windows_.emplace_back();
  window.handle = handle;
  window.title = std::move(title);
  return window;
}

FakeWindow* FakeDesktop::Find(WindowHandle handle) {
  for (FakeWindow& window : windows_)
    if (window.handle == handle) return &window;
  return nullptr;
}

void FakeDesktop::Destroy(WindowHandle handle) {
  if (FakeWindow* window = Find(handle)) window->exists = false;
  // Destroying the foreground window leaves no foreground window, shown as 0.
  if (foreground == handle) foreground = 0;
}

FakeWindow* FakeDesktop::Existing(WindowHandle handle) {
  FakeWindow* window = handle == 0 ? nullptr : Find(handle);
  return window && window->exists ? window : nullptr;
}

std::vector<std::string> FakeDesktop::Calls(std::initializer_list<std::string_view> names) const {
  std::vector<std::string> calls;
  for (const std::string& call : log) {
    // The name is the text before the first parenthesis, so "IsWindow" picks "IsWindow(5)" but not
    // "IsWindowVisible(5)".
    const std::string_view name = std::string_view(call).substr(0, call.find('('));
    if (std::find(names.begin(), names.end(), name) != names.end()) calls.push_back(call);
  }
  return calls;
}

void FakeDesktop::EnumWindows(WindowVisitor& visitor) {
  Record("EnumWindows()");
  // Handles are copied first, so a visitor that adds or destroys windows does not disturb the
  // walk; a visitor returning false stops it.
  std::vector<WindowHandle> handles;
  for (const FakeWindow& window : windows_)
    if (window.exists) handles.push_back(window.handle);
  for (WindowHandle handle : handles)
    if (!visitor.Visit(handle)) return;
}

// The whole title: cutting it is the watcher's part.
void FakeDesktop::GetWindowText(WindowHandle window, std::string& title) {
  Record("GetWindowText(" + Text(window) + ")");
  const FakeWindow* found = Existing(window);
  title = found ? found->title : std::string();
}

bool FakeDesktop::IsWindow(WindowHandle window) {
  Record("IsWindow(" + Text(window) + ")");
  return Existing(window) != nullptr;
}

bool FakeDesktop::IsWindowVisible(WindowHandle window) {
  Record("IsWindowVisible(" + Text(window) + ")");
  const FakeWindow* found = Existing(window);
  return found && found->visible;
}

bool FakeDesktop::IsIconic(WindowHandle window) {
  Record("IsIconic(" + Text(window) + ")");
  const FakeWindow* found = Existing(window);
  return found && found->iconic;
}

void FakeDesktop::ShowWindow(WindowHandle window, ShowCommand command) {
  Record("ShowWindow(" + Text(window) + ", " + Name(command) + ")");
  if (FakeWindow* found = Existing(window)) {
    // Every show command makes the window visible; only Minimize leaves it iconic, so Maximize and
    // Restore both clear that flag.
    found->iconic = command == ShowCommand::Minimize;
    found->visible = true;
  }
}

// Only logged; the window's state does not change.
void FakeDesktop::PostCloseRequest(WindowHandle window) { Record("PostCloseRequest(" + Text(window) + ")"); }

WindowHandle FakeDesktop::GetForegroundWindow() {
  Record("GetForegroundWindow()");
  return foreground;
}

std::uint32_t FakeDesktop::GetWindowThreadId(WindowHandle window) {
  Record("GetWindowThreadId(" + Text(window) + ")");
  const FakeWindow* found = Existing(window);
  return found ? found->threadId : 0;
}

bool FakeDesktop::AttachThreadInput(std::uint32_t attach, std::uint32_t attachTo, bool join) {
  Record("AttachThreadInput(" + std::to_string(attach) + ", " + std::to_string(attachTo) + ", " +
         (join ? "true" : "false") + ")");
  // Only joining can fail; detaching always reports success.
  return join ? attachSucceeds : true;
}

void FakeDesktop::BringWindowToTop(WindowHandle window) { Record("BringWindowToTop(" + Text(window) + ")"); }

void FakeDesktop::SetForegroundWindow(WindowHandle window) {
  Record("SetForegroundWindow(" + Text(window) + ")");
  // With OnlyWhenLockTimeoutIsZero and the default lockTimeout of 200000, the call is refused
  // until SetForegroundLockTimeout(0) runs. A refused call or an absent window leaves the
  // foreground as it was.
  const bool allowed = foregroundPolicy == ForegroundPolicy::Allow ||
                       (foregroundPolicy == ForegroundPolicy::OnlyWhenLockTimeoutIsZero && lockTimeout == 0);
  if (allowed && Existing(window)) foreground = window;
}

bool FakeDesktop::GetForegroundLockTimeout(std::uint32_t& milliseconds) {
  Record("GetForegroundLockTimeout()");
  // A failed read leaves milliseconds unchanged.
  if (lockTimeoutReadFails) return false;
  milliseconds = lockTimeout;
  return true;
}

void FakeDesktop::SetForegroundLockTimeout(std::uint32_t milliseconds) {
  Record("SetForegroundLockTimeout(" + std::to_string(milliseconds) + ")");
  lockTimeout = milliseconds;
}

}  // namespace quendrix
