#include "win32/ControlPeers.h"

#include "base/Error.h"

namespace quendrix::win32 {

std::string WindowTextPeer::GetText() {
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(control_)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(control_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void WindowTextPeer::SetText(const std::string& text) { ::SetWindowTextA(control_, text.c_str()); }

void FitToCaption(HWND label) {
  const std::string text = WindowTextPeer(label).GetText();
  const HDC dc = ::GetDC(label);
  const HGDIOBJ font = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(label, WM_GETFONT, 0, 0)));
  RECT extent{0, 0, 0, 0};
  ::DrawTextA(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
  ::SelectObject(dc, font);
  ::ReleaseDC(label, dc);
  ::SetWindowPos(label, nullptr, 0, 0, extent.right, extent.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AutoSizeLabelPeer::SetText(const std::string& text) {
  WindowTextPeer::SetText(text);
  FitToCaption(control_);
}

bool CheckBoxPeer::GetChecked() { return ::SendMessageA(control_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBoxPeer::SetChecked(bool checked) {
  ::SendMessageA(control_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ListBoxPeer::Insert(int index, const std::string& row) {
  const LRESULT result = ::SendMessageA(control_, LB_INSERTSTRING, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(row.c_str()));
  if (result == LB_ERR || result == LB_ERRSPACE) throw messages::CannotInsertLine();
}

void ListBoxPeer::Delete(int index) { ::SendMessageA(control_, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void ListBoxPeer::Clear() { ::SendMessageA(control_, LB_RESETCONTENT, 0, 0); }

int ListBoxPeer::GetItemIndex() { return static_cast<int>(::SendMessageA(control_, LB_GETCURSEL, 0, 0)); }

void ListBoxPeer::SetItemIndex(int index) {
  ::SendMessageA(control_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace quendrix::win32
