#pragma once
// The configuration dialog "Quendrix - Parameter" on a QDialog, built from
// the portable design: the controls at their places in a fixed client area,
// no buttons in the caption where the window manager honours that, the
// form's key preview before the focused control, and the list's click,
// double-click and key events. At each showing the dialog takes the
// desktop's font at the largest size, up to the design's, at which every
// caption keeps its designed width, shrinks to fit the available area of its
// screen if need be, and moves into it.
#include <QListWidget>
#include <vector>

#include "dialog/DialogDesign.h"
#include "linux/WidgetFormPeer.h"

namespace quendrix {
class TQuendrixp;
}  // namespace quendrix

namespace quendrix::linuxqt {

class DialogWindow : public WidgetFormPeer {
 public:
  DialogWindow(TQuendrixp& dialog, ApplicationWindow& application);

 private:
  struct Placed {
    const ControlDesign* design;
    QWidget* widget;
  };

  void Build(TQuendrixp& dialog);
  void LayOut(LayoutScale scale);
  void FitFont(LayoutScale scale);
  void FitScreen() override;
  void OnModalShown() override;

  std::vector<Placed> placed_;
  QListWidget* list_ = nullptr;
  bool focusPlaced_ = false;
};

}  // namespace quendrix::linuxqt
