#include "win32/DialogWindow.h"

#include <memory>

#include "dialog/TQuendrixp.h"
#include "win32/ControlPeers.h"
#include "win32/DialogLayout.h"
#include "win32/ResourceIds.h"

namespace quendrix::win32 {
namespace {

void BindText(TextControl& control, HWND dialog, int id) {
  control.Bind(std::make_unique<WindowTextPeer>(::GetDlgItem(dialog, id)));
}

void BindCheckBox(CheckBox& control, HWND dialog, int id) {
  BindText(control, dialog, id);
  control.BindCheck(std::make_unique<CheckBoxPeer>(::GetDlgItem(dialog, id)));
}

void Raise(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

DialogWindow::DialogWindow(WindowContext& context, TQuendrixp& dialog)
    : WindowFormPeer(context, Create(context)), dialog_(dialog), list_(::GetDlgItem(window_, IDC_LISTBOX1)) {
  ::SetWindowLongPtrA(window_, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowTextA(window_, dialog_.Caption().c_str());
  BindControls();
}

HWND DialogWindow::Create(WindowContext& context) {
  return ::CreateDialogParamA(context.Instance(), MAKEINTRESOURCEA(IDD_PARAMETER), context.applicationWindow,
                              Procedure, reinterpret_cast<LPARAM>(&context));
}

void DialogWindow::BindControls() {
  dialog_.ListBox1.Bind(std::make_unique<ListBoxPeer>(list_));
  BindText(dialog_.GroupBox1, window_, IDC_GROUPBOX1);
  BindText(dialog_.Edit1, window_, IDC_EDIT1);
  BindCheckBox(dialog_.CheckBox1, window_, IDC_CHECKBOX1);
  BindText(dialog_.Button1, window_, IDC_BUTTON1);
  BindText(dialog_.Button2, window_, IDC_BUTTON2);
  BindText(dialog_.Button3, window_, IDC_BUTTON3);
  BindText(dialog_.Edit2, window_, IDC_EDIT2);
  BindText(dialog_.Label2, window_, IDC_LABEL2);
  BindText(dialog_.Label3, window_, IDC_LABEL3);
  BindText(dialog_.Edit3, window_, IDC_EDIT3);
  BindText(dialog_.Button4, window_, IDC_BUTTON4);
  BindCheckBox(dialog_.CheckBox2, window_, IDC_CHECKBOX2);
  BindCheckBox(dialog_.CheckBox3, window_, IDC_CHECKBOX3);
  BindCheckBox(dialog_.CheckBox4, window_, IDC_CHECKBOX4);
  BindCheckBox(dialog_.CheckBox5, window_, IDC_CHECKBOX5);
  dialog_.Label1.Bind(std::make_unique<AutoSizeLabelPeer>(::GetDlgItem(window_, IDC_LABEL1)));
}

// The first showing starts in the list, the first control in tab order;
// later showings keep the focus where the user left it.
void DialogWindow::OnModalShown() {
  if (focusPlaced_) return;
  focusPlaced_ = true;
  ::SendMessageA(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list_), TRUE);
}

void DialogWindow::Command(int id, int notification) {
  switch (id) {
    case IDC_BUTTON1: Raise(dialog_.Button1.OnClick); break;
    case IDC_BUTTON2: Raise(dialog_.Button2.OnClick); break;
    case IDC_BUTTON3: Raise(dialog_.Button3.OnClick); break;
    case IDC_BUTTON4: Raise(dialog_.Button4.OnClick); break;
    case IDC_LISTBOX1:
      if (notification == LBN_SELCHANGE) Raise(dialog_.ListBox1.OnClick);
      if (notification == LBN_DBLCLK) Raise(dialog_.ListBox1.OnDblClick);
      break;
    default:
      break;  // IDOK and IDCANCEL from the dialog manager among them
  }
}

bool DialogWindow::PreTranslate(MSG& message) {
  if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    const int key = static_cast<int>(message.wParam);
    context_.Run([this, key] {
      if (dialog_.OnKeyDown) dialog_.OnKeyDown(key);
    });
    bool listMayAct = true;
    if (message.hwnd == list_)
      context_.Run([this, key, &listMayAct] {
        if (dialog_.ListBox1.OnKeyDown) listMayAct = dialog_.ListBox1.OnKeyDown(key);
      });
    if (!listMayAct) return true;  // the key handler failed: the key goes no further
  }
  return ::IsDialogMessageA(window_, &message) != FALSE;
}

INT_PTR CALLBACK DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    PlaceDialog(window, *reinterpret_cast<WindowContext*>(lParam));
    return FALSE;  // the focus is placed at the first showing
  }
  auto* self = reinterpret_cast<DialogWindow*>(::GetWindowLongPtrA(window, DWLP_USER));
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND:
      self->context_.Run([self, wParam] { self->Command(LOWORD(wParam), HIWORD(wParam)); });
      return TRUE;
    case WM_CLOSE:
      self->context_.Run([self] { self->dialog_.Close(); });
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace quendrix::win32
