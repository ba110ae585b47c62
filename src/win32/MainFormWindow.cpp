#include "win32/MainFormWindow.h"

#include "shell/Tmx1.h"
#include "win32/WideText.h"
#include "win32/WindowClass.h"

namespace quendrix::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuendrixMainForm";
constexpr int kWidth = 163;
constexpr int kHeight = 27;

}  // namespace

MainFormWindow::MainFormWindow(WindowContext& context, Tmx1& form)
    : WindowFormPeer(context, Create(context, form)), form_(form) {
  SetOwner(window_, this);
  context_.mainForm = &form_;
}

MainFormWindow::~MainFormWindow() { context_.mainForm = nullptr; }

HWND MainFormWindow::Create(WindowContext& context, const Tmx1& form) {
  RegisterProgramClass(context, kClassName, Procedure);
  const int width = context.Scale(kWidth);
  const int height = context.Scale(kHeight);
  return ::CreateWindowExW(0, kClassName, ToWide(form.Caption()).c_str(), WS_OVERLAPPEDWINDOW,
                           (::GetSystemMetrics(SM_CXSCREEN) - width) / 2, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                           width, height, context.applicationWindow, nullptr, context.Instance(), nullptr);
}

LRESULT CALLBACK MainFormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    // The designed height is less than the system's smallest sizeable window.
    reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{1, 1};
    return 0;
  }
  MainFormWindow* self = OwnerOf<MainFormWindow>(window);
  if (self && message == WM_CLOSE) {
    self->context_.Run([self] { self->form_.Close(); });
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace quendrix::win32
