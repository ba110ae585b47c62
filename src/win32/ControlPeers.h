#pragma once
// The dialog's controls as native child windows.
#include "platform/CheckPeer.h"
#include "platform/ListPeer.h"
#include "platform/TextPeer.h"
#include "win32/Win32.h"

namespace quendrix::win32 {

// The window text: an edit's contents, or a label's, group box's or button's caption.
class WindowTextPeer : public TextPeer {
 public:
  explicit WindowTextPeer(HWND control) : control_(control) {}
  std::string GetText() override;
  void SetText(const std::string& text) override;

 private:
  HWND control_;
};

// Sizes a label to its caption on one line, in the font it is drawn with.
void FitToCaption(HWND label);

// A label that grows or shrinks to its caption on one line, in the font it is
// drawn with, whenever the caption changes.
class AutoSizeLabelPeer : public WindowTextPeer {
 public:
  explicit AutoSizeLabelPeer(HWND control) : WindowTextPeer(control), control_(control) {}
  void SetText(const std::string& text) override;

 private:
  HWND control_;
};

class CheckBoxPeer : public CheckPeer {
 public:
  explicit CheckBoxPeer(HWND control) : control_(control) {}
  bool GetChecked() override;
  void SetChecked(bool checked) override;

 private:
  HWND control_;
};

// Raises the library's error when the list cannot take another row.
class ListBoxPeer : public ListPeer {
 public:
  explicit ListBoxPeer(HWND control) : control_(control) {}
  void Insert(int index, const std::string& row) override;
  void Delete(int index) override;
  void Clear() override;
  int GetItemIndex() override;
  void SetItemIndex(int index) override;

 private:
  HWND control_;
};

}  // namespace quendrix::win32
