#pragma once
#include "ui/LayoutScale.h"
#include "win32/WindowFormPeer.h"

namespace quendrix {
class TQuendrixp;
}  // namespace quendrix

namespace quendrix::win32 {

// The font the dialog draws with. A base ahead of the window's, so the font
// goes only after the window that uses it.
class DialogFont {
 public:
  explicit DialogFont(HFONT font) : font_(font) {}
  ~DialogFont() { ::DeleteObject(font_); }
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;
  HFONT Font() const { return font_; }
  // Takes the new font once the window draws with it.
  void ReplaceFont(HFONT font) {
    ::DeleteObject(font_);
    font_ = font;
  }

 private:
  HFONT font_;
};

// The configuration dialog "Quendrix - Parameter", built from the portable
// design and shown modally by a loop of the program's own. Key presses reach
// the form's key preview first, then the list's OnKeyDown (before the list
// acts), and only then the dialog manager, whose IDOK and IDCANCEL do nothing
// here: no button is the default or the cancel button. At each showing the
// dialog shrinks to fit the work area of its monitor if need be, and moves
// into it.
class DialogWindow : private DialogFont, public WindowFormPeer {
 public:
  DialogWindow(WindowContext& context, TQuendrixp& dialog);

 private:
  static HWND Create(WindowContext& context);
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void BindControls();
  void Command(int id, int notification);
  void OnShowing() override;
  void OnModalShown() override;
  bool PreTranslate(MSG& message) override;

  TQuendrixp& dialog_;
  HWND list_;
  LayoutScale scale_;
  bool focusPlaced_ = false;
};

}  // namespace quendrix::win32
