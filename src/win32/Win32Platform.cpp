/*
 * Implements the Windows platform on one shared WindowContext. The constructor hands that context
 * to the window-event, timer and message-box services. Every window the platform later makes is
 * built on the same context: the application window, each form's window and each dialog's window.
 * CreateApplicationWindow also records the application in the context. Error reports and modal
 * loops read it from there.
 */
#include "win32/Win32Platform.h"

#include "dialog/TQuendrixp.h"
#include "shell/Tmx1.h"
#include "ui/Application.h"
#include "win32/DialogWindow.h"
#include "win32/Handles.h"
#include "win32/MainFormWindow.h"
#include "win32/TrayIconWindow.h"

namespace quendrix::win32 {

// The members are built in their declaration order, not in the order of this list. context_ is
// declared first, so it already exists when events_, timers_ and boxes_ take a reference to it.
Win32Platform::Win32Platform(HINSTANCE instance, std::vector<std::string> arguments)
    : context_(instance), system_(std::move(arguments)), events_(context_), timers_(context_), boxes_(context_) {}


WindowHandle Win32Platform::CreateApplicationWindow(Application& application) {
  // The context holds the application before its window is made, so Run and the modal loops
  // already see it from the first message on.
  context_.application = &application;
  applicationWindow_ = std::make_unique<ApplicationWindow>(context_, application);
  // The platform keeps ownership of the window. The caller only gets the portable handle.
  return ToHandle(applicationWindow_->Handle());
}

bool Win32Platform::ApplicationWindowVisible() {
  // False both before CreateApplicationWindow has run and while the window is hidden.
  return applicationWindow_ && ::IsWindowVisible(applicationWindow_->Handle()) != FALSE;
}

// The form and its TI1 each take ownership of their own native peer, and both peers share this
// platform's context.
void Win32Platform::BindMainForm(Tmx1& form) {
  form.Bind(std::make_unique<MainFormWindow>(context_, form));
  form.TI1.Bind(std::make_unique<TrayIconWindow>(context_, form.TI1));
}

void Win32Platform::BindDialog(TQuendrixp& dialog) { dialog.Bind(std::make_unique<DialogWindow>(context_, dialog)); }

void Win32Platform::RunMessageLoop(Application& application) {
  MSG message;
  // Terminated is checked before each wait, so a termination set while a message is handled ends
  // the loop after that message. GetMessageW ends it as well: it returns 0 on WM_QUIT and -1 on an
  // error.
  while (!application.Terminated() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

// The code is cast to UINT, so a negative code wraps around; for example, -1 becomes 0xFFFFFFFF.
void Win32Platform::ExitProcess(int code) { ::ExitProcess(static_cast<UINT>(code)); }

}  // namespace quendrix::win32
