#include "win32/Win32WindowEvents.h"

#include "win32/Handles.h"
#include "win32/WindowClass.h"

namespace quendrix::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuendrixEventWindow";
constexpr UINT kFlush = WM_APP + 1;
constexpr DWORD kHookFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;

// A hook's callback carries no context of its own; the program watches with
// one object at most.
Win32WindowEvents* watching = nullptr;

}  // namespace

Win32WindowEvents::~Win32WindowEvents() {
  Unhook();
  if (window_) ::DestroyWindow(window_);
}

void Win32WindowEvents::Watch(WindowEventSink* sink) {
  if (sink == sink_) return;
  Unhook();
  sink_ = sink;
  if (!sink) return;
  if (!window_) {
    RegisterProgramClass(context_, kClassName, Procedure);
    window_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, context_.Instance(), nullptr);
    SetOwner(window_, this);
  }
  watching = this;
  // Two hooks, so that the events between show and name change (location
  // changes above all, which come with every move of the mouse) stay out.
  createAndShow_ = ::SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, nullptr, OnEvent, 0, 0, kHookFlags);
  nameChange_ = ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnEvent, 0, 0, kHookFlags);
}

void Win32WindowEvents::Unhook() {
  if (createAndShow_) ::UnhookWinEvent(createAndShow_);
  if (nameChange_) ::UnhookWinEvent(nameChange_);
  createAndShow_ = nameChange_ = nullptr;
  if (watching == this) watching = nullptr;
}

void Win32WindowEvents::ScheduleFlush() {
  if (window_) ::PostMessageW(window_, kFlush, 0, 0);
}

// Only whole top-level windows count: not their parts, not child windows.
// The destruction event shares the first hook's range and is passed over.
void CALLBACK Win32WindowEvents::OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                         DWORD) {
  if (!watching || !watching->sink_ || event == EVENT_OBJECT_DESTROY || object != OBJID_WINDOW ||
      child != CHILDID_SELF || !window || ::GetAncestor(window, GA_ROOT) != window)
    return;
  Win32WindowEvents* self = watching;
  self->context_.Run([self, event, window] {
    if (event == EVENT_OBJECT_CREATE) self->sink_->WindowCreated(ToHandle(window));
    self->sink_->WindowChanged(ToHandle(window));
  });
}

LRESULT CALLBACK Win32WindowEvents::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32WindowEvents* self = OwnerOf<Win32WindowEvents>(window);
  if (self && message == kFlush) {
    if (self->sink_) self->context_.Run([self] { self->sink_->FlushWindowEvents(); });
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace quendrix::win32
