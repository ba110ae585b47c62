#include "win32/TrayIconWindow.h"

#include <shellapi.h>

#include <algorithm>

#include "base/Utf8.h"
#include "win32/WideText.h"
#include "win32/WindowClass.h"

namespace quendrix::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuendrixTrayWindow";
constexpr UINT kIconId = 1;

HMENU BuildMenu(const PopupMenu& popup) {
  const HMENU menu = ::CreatePopupMenu();
  UINT command = 1;  // item i answers as command i + 1; 0 means nothing chosen
  for (const MenuItem* item : popup.Items) {
    if (item->IsSeparator())
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    else
      ::AppendMenuW(menu, MF_STRING | (item->Checked ? MF_CHECKED : MF_UNCHECKED), command,
                    ToWide(item->Caption).c_str());
    ++command;
  }
  return menu;
}

}  // namespace

TrayIconWindow::TrayIconWindow(WindowContext& context, TrayIcon& tray)
    : context_(context), tray_(tray), taskbarCreated_(::RegisterWindowMessageW(L"TaskbarCreated")) {
  RegisterProgramClass(context, kClassName, Procedure);
  window_ = ::CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, context.Instance(), nullptr);
  SetOwner(window_, this);
}

TrayIconWindow::~TrayIconWindow() {
  if (added_) Notify(NIM_DELETE);
  ::DestroyWindow(window_);
}

void TrayIconWindow::Add(const std::string& tip) {
  tip_ = tip;
  added_ = true;
  Notify(NIM_ADD);
}

void TrayIconWindow::Modify(const std::string& tip) {
  tip_ = tip;
  Notify(NIM_MODIFY);
}

void TrayIconWindow::Remove() {
  added_ = false;
  Notify(NIM_DELETE);
}

void TrayIconWindow::Notify(DWORD action) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = context_.SmallIcon();
  // The tip is cut to the field, never inside a character; the field is zeroed,
  // so it stays terminated.
  constexpr std::size_t kTipUnits = sizeof data.szTip / sizeof data.szTip[0] - 1;
  const std::wstring tip = ToWide(std::string_view(tip_).substr(0, Utf8PrefixOfUnits(tip_, kTipUnits)));
  std::copy(tip.begin(), tip.end(), data.szTip);
  ::Shell_NotifyIconW(action, &data);
}

// The window must be in front while the menu is open, or the menu does not
// close when the user clicks elsewhere; the posted WM_NULL lets it close at
// once after a choice.
void TrayIconWindow::ShowMenu() {
  if (!tray_.Popup) return;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  ::SetForegroundWindow(window_);
  const HMENU menu = BuildMenu(*tray_.Popup);
  const int command = static_cast<int>(::TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, cursor.x, cursor.y,
                                                         0, window_, nullptr));
  ::DestroyMenu(menu);
  ::PostMessageW(window_, WM_NULL, 0, 0);
  if (command <= 0 || command > static_cast<int>(tray_.Popup->Items.size())) return;
  MenuItem* chosen = tray_.Popup->Items[static_cast<std::size_t>(command - 1)];
  if (chosen->OnClick) context_.Run([chosen] { chosen->OnClick(); });
}

LRESULT CALLBACK TrayIconWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TrayIconWindow* self = OwnerOf<TrayIconWindow>(window);
  if (self) {
    if (message == kTrayCallback) {
      if (LOWORD(lParam) == WM_RBUTTONUP) self->ShowMenu();
      return 0;
    }
    if (message == self->taskbarCreated_) {
      // The shell was restarted and has forgotten the icon.
      if (self->added_) self->Notify(NIM_ADD);
      return 0;
    }
    // A close request (the check tick may send one) must not take the icon's window away.
    if (message == WM_CLOSE) return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace quendrix::win32
