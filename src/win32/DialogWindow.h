#pragma once
#include "win32/WindowFormPeer.h"

namespace quendrix {
class TQuendrixp;
}  // namespace quendrix

namespace quendrix::win32 {

// The configuration dialog "Quendrix - Parameter" from its template, shown
// modally by a loop of the program's own. Key presses reach the form's key
// preview first, then the list's OnKeyDown (before the list acts), and only
// then the dialog manager, whose IDOK and IDCANCEL do nothing here: no button
// is the default or the cancel button.
class DialogWindow : public WindowFormPeer {
 public:
  DialogWindow(WindowContext& context, TQuendrixp& dialog);

 private:
  static HWND Create(WindowContext& context);
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void BindControls();
  void Command(int id, int notification);
  void OnModalShown() override;
  bool PreTranslate(MSG& message) override;

  TQuendrixp& dialog_;
  HWND list_;
  bool focusPlaced_ = false;
};

}  // namespace quendrix::win32
