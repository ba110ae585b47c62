#include "win32/ApplicationWindow.h"

#include "shell/Tmx1.h"
#include "ui/Application.h"
#include "win32/WideText.h"
#include "win32/WindowClass.h"

namespace quendrix::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuendrixApplication";

}  // namespace

ApplicationWindow::ApplicationWindow(WindowContext& context, Application& application)
    : context_(context), application_(application) {
  RegisterProgramClass(context, kClassName, Procedure);
  // Placed at the centre of the screen, as a window centred on its owner
  // then lands there as well.
  window_ = ::CreateWindowExW(0, kClassName, ToWide(application.Title).c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              ::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                              nullptr, nullptr, context.Instance(), nullptr);
  SetOwner(window_, this);
  context_.applicationWindow = window_;
  application_.OnTerminate = [] { ::PostQuitMessage(0); };
}

// The application object is gone by now (the program ends before the
// platform), so only the window is cleaned up.
ApplicationWindow::~ApplicationWindow() {
  context_.applicationWindow = nullptr;
  ::DestroyWindow(window_);
}

void ApplicationWindow::Close() {
  if (context_.mainForm)
    context_.Run([this] { context_.mainForm->Close(); });
  else
    application_.Terminate();
}

LRESULT CALLBACK ApplicationWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ApplicationWindow* self = OwnerOf<ApplicationWindow>(window);
  if (self) {
    switch (message) {
      case WM_CLOSE:
        self->Close();
        return 0;
      case WM_ENDSESSION:
        if (wParam) self->context_.Run([self] { self->application_.EndSession(); });
        return 0;
      case WM_SHOWWINDOW:
        // The title may have been set after the window was made.
        if (wParam) ::SetWindowTextW(window, ToWide(self->application_.Title).c_str());
        break;
      default:
        break;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace quendrix::win32
