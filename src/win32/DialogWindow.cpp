#include "win32/DialogWindow.h"

#include <memory>

#include "dialog/DesignedControls.h"
#include "dialog/TQuendrixp.h"
#include "win32/ControlPeers.h"
#include "win32/DialogLayout.h"
#include "win32/DialogTemplate.h"
#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

void Raise(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

DialogWindow::DialogWindow(WindowContext& context, TQuendrixp& dialog)
    : DialogFont(CreateDialogFont(LayoutScale::ForDpi(context.Dpi()))),
      WindowFormPeer(context, Create(context)),
      dialog_(dialog),
      list_(::GetDlgItem(window_, ControlId(DialogControl::ListBox1))),
      scale_(LayoutScale::ForDpi(context.Dpi())) {
  ::SetWindowLongPtrW(window_, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowTextW(window_, ToWide(dialog_.Caption()).c_str());
  LayOutDialog(window_, Font(), scale_);
  MoveToDesignedPlace(window_, scale_);
  BindControls();
}

HWND DialogWindow::Create(WindowContext& context) {
  const std::vector<WORD> design = BuildDialogTemplate();
  return ::CreateDialogIndirectParamW(context.Instance(), reinterpret_cast<LPCDLGTEMPLATEW>(design.data()),
                                      context.applicationWindow, Procedure, 0);
}

void DialogWindow::BindControls() {
  for (const ControlDesign& design : DialogControls()) {
    const HWND control = ::GetDlgItem(window_, ControlId(design.control));
    if (design.kind == ControlKind::ListBox) {
      dialog_.ListBox1.Bind(std::make_unique<ListBoxPeer>(control));
      continue;
    }
    if (design.autoSize)
      TextOf(dialog_, design.control).Bind(std::make_unique<AutoSizeLabelPeer>(control));
    else
      TextOf(dialog_, design.control).Bind(std::make_unique<WindowTextPeer>(control));
    if (CheckBox* box = CheckBoxOf(dialog_, design.control)) box->BindCheck(std::make_unique<CheckBoxPeer>(control));
  }
}

// Shrinks the dialog where it would reach past the work area at the screen's
// own scale (a high DPI on a small screen), and moves it into the work area.
void DialogWindow::OnShowing() {
  const LayoutScale fitting = FittingScaleOn(window_, LayoutScale::ForDpi(context_.Dpi()));
  if (!(fitting == scale_)) {
    const HFONT font = CreateDialogFont(fitting);
    LayOutDialog(window_, font, fitting);
    ReplaceFont(font);
    scale_ = fitting;
  }
  KeepOnItsMonitor(window_);
}

// The first showing starts in the list, the first control in tab order;
// later showings keep the focus where the user left it.
void DialogWindow::OnModalShown() {
  if (focusPlaced_) return;
  focusPlaced_ = true;
  ::SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list_), TRUE);
}

void DialogWindow::Command(int id, int notification) {
  if (id == ControlId(DialogControl::ListBox1)) {
    if (notification == LBN_SELCHANGE) Raise(dialog_.ListBox1.OnClick);
    if (notification == LBN_DBLCLK) Raise(dialog_.ListBox1.OnDblClick);
    return;
  }
  for (const ControlDesign& design : DialogControls())
    if (ControlId(design.control) == id)
      if (Button* button = ButtonOf(dialog_, design.control)) Raise(button->OnClick);
  // IDOK and IDCANCEL from the dialog manager name no control and do nothing.
}

bool DialogWindow::PreTranslate(MSG& message) {
  if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    const int key = static_cast<int>(message.wParam);
    bool controlMayAct = true;
    context_.Run([this, &message, key, &controlMayAct] { controlMayAct = dialog_.RouteKey(key, message.hwnd == list_); });
    if (!controlMayAct) return true;  // the key handler failed: the key goes no further
  }
  return ::IsDialogMessageW(window_, &message) != FALSE;
}

INT_PTR CALLBACK DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return FALSE;  // the focus is placed at the first showing
  auto* self = reinterpret_cast<DialogWindow*>(::GetWindowLongPtrW(window, DWLP_USER));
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
