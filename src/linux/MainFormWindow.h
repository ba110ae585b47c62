#pragma once
#include <QIcon>

#include "linux/WidgetFormPeer.h"

namespace quendrix {
class Tmx1;
}  // namespace quendrix

namespace quendrix::linuxqt {

// The main form: a small window titled with the form's caption, centred on
// the screen. Closing it closes the form, which ends the program.
class MainFormWindow : public WidgetFormPeer {
 public:
  MainFormWindow(Tmx1& form, ApplicationWindow& application, const QIcon& icon);
};

}  // namespace quendrix::linuxqt
