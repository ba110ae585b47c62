#include "win32/ControlPeers.h"

#include "base/Error.h"
#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

std::wstring WideWindowText(HWND control) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

std::string WindowTextPeer::GetText() { return FromWide(WideWindowText(control_)); }

void WindowTextPeer::SetText(const std::string& text) { ::SetWindowTextW(control_, ToWide(text).c_str()); }

void FitToCaption(HWND label) {
  const std::wstring text = WideWindowText(label);
  const HDC dc = ::GetDC(label);
  const HGDIOBJ font = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT extent{0, 0, 0, 0};
  ::DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
  ::SelectObject(dc, font);
  ::ReleaseDC(label, dc);
  ::SetWindowPos(label, nullptr, 0, 0, extent.right, extent.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AutoSizeLabelPeer::SetText(const std::string& text) {
  WindowTextPeer::SetText(text);
  FitToCaption(control_);
}

bool CheckBoxPeer::GetChecked() { return ::SendMessageW(control_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBoxPeer::SetChecked(bool checked) {
  ::SendMessageW(control_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ListBoxPeer::Insert(int index, const std::string& row) {
  const std::wstring wide = ToWide(row);
  const LRESULT result = ::SendMessageW(control_, LB_INSERTSTRING, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(wide.c_str()));
  if (result == LB_ERR || result == LB_ERRSPACE) throw messages::CannotInsertLine();
}

void ListBoxPeer::Delete(int index) { ::SendMessageW(control_, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void ListBoxPeer::Clear() { ::SendMessageW(control_, LB_RESETCONTENT, 0, 0); }

int ListBoxPeer::GetItemIndex() { return static_cast<int>(::SendMessageW(control_, LB_GETCURSEL, 0, 0)); }

void ListBoxPeer::SetItemIndex(int index) {
  ::SendMessageW(control_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace quendrix::win32
