#include "win32/DialogLayout.h"

#include "win32/ResourceIds.h"

namespace quendrix::win32 {
namespace {

struct ControlRect {
  int id;
  int left, top, width, height;
};

constexpr int kClientWidth = 490;
constexpr int kClientHeight = 403;
constexpr int kLeft = 274;
constexpr int kTop = 200;
constexpr int kItemHeight = 13;

// The group box's own controls are designed relative to it.
constexpr int kGroupLeft = 0;
constexpr int kGroupTop = 216;

constexpr ControlRect kControls[] = {
    {IDC_LABEL2, 320, 216, 121, 25},
    {IDC_LABEL3, 320, 240, 121, 21},
    {IDC_GROUPBOX1, kGroupLeft, kGroupTop, 313, 153},
    {IDC_LABEL1, kGroupLeft + 8, kGroupTop + 104, 190, 13},
    {IDC_CHECKBOX2, kGroupLeft + 8, kGroupTop + 16, 297, 17},
    {IDC_CHECKBOX3, kGroupLeft + 8, kGroupTop + 32, 297, 17},
    {IDC_CHECKBOX4, kGroupLeft + 8, kGroupTop + 48, 297, 17},
    {IDC_CHECKBOX5, kGroupLeft + 8, kGroupTop + 64, 297, 17},
    {IDC_LISTBOX1, 0, 0, 489, 209},
    {IDC_EDIT1, 8, 336, 297, 21},
    {IDC_CHECKBOX1, 8, 296, 297, 17},
    {IDC_BUTTON1, 0, 376, 153, 25},
    {IDC_BUTTON2, 160, 376, 153, 25},
    {IDC_BUTTON3, 320, 376, 169, 25},
    {IDC_EDIT2, 440, 216, 49, 21},
    {IDC_EDIT3, 440, 240, 49, 21},
    {IDC_BUTTON4, 320, 344, 169, 25},
};

void SizeWindow(HWND dialog, const WindowContext& context) {
  RECT outer{0, 0, context.Scale(kClientWidth), context.Scale(kClientHeight)};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  ::SetWindowPos(dialog, nullptr, context.Scale(kLeft), context.Scale(kTop), outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void PlaceDialog(HWND dialog, const WindowContext& context) {
  SizeWindow(dialog, context);
  for (const ControlRect& control : kControls)
    ::SetWindowPos(::GetDlgItem(dialog, control.id), nullptr, context.Scale(control.left), context.Scale(control.top),
                   context.Scale(control.width), context.Scale(control.height),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendDlgItemMessageA(dialog, IDC_LISTBOX1, LB_SETITEMHEIGHT, 0, context.Scale(kItemHeight));
}

}  // namespace quendrix::win32
