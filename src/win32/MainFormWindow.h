#pragma once
#include "win32/WindowFormPeer.h"

namespace quendrix {
class Tmx1;
}  // namespace quendrix

namespace quendrix::win32 {

// The main form's window, class "QuendrixMainForm": 163 x 27 pixels outside,
// centred on the screen, owned by the application window. Every way of
// closing it (close box, system menu, Alt+F4, a close request) reaches the
// form's Close.
class MainFormWindow : public WindowFormPeer {
 public:
  MainFormWindow(WindowContext& context, Tmx1& form);
  ~MainFormWindow() override;

 private:
  static HWND Create(WindowContext& context, const Tmx1& form);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  Tmx1& form_;
};

}  // namespace quendrix::win32
