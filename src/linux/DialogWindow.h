#pragma once
// The configuration dialog "Quendrix - Parameter" on a QDialog: the controls
// at their designed places in a fixed client area of 490 x 403, no buttons
// in the caption where the window manager honours that, the form's key
// preview before the focused control, and the list's click, double-click
// and key events.
#include <QListWidget>

#include "linux/WidgetFormPeer.h"

namespace quendrix {
class TQuendrixp;
}  // namespace quendrix

namespace quendrix::linuxqt {

class DialogWindow : public WidgetFormPeer {
 public:
  DialogWindow(TQuendrixp& dialog, ApplicationWindow& application);

 private:
  void OnModalShown() override;

  QListWidget* list_;
  bool focusPlaced_ = false;
};

}  // namespace quendrix::linuxqt
