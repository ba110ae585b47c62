#pragma once
// The tray icon's pop-up menu, brought up to date with the PopupMenu's items
// each time it opens, so captions and check marks are always the current
// ones. A chosen item runs its OnClick.
#include <QMenu>
#include <QObject>
#include <map>

#include "ui/Menu.h"

namespace quendrix::linuxqt {

class TrayMenu {
 public:
  explicit TrayMenu(const PopupMenu& popup);

  QMenu& Menu() { return menu_; }
  void Rebuild();

 private:
  QAction* ActionFor(MenuItem& item);

  const PopupMenu& popup_;
  QMenu menu_;
  // The actions outlive each rebuild: one may be running its item's command
  // (a modal dialog) while the menu is opened and rebuilt again.
  QObject actionOwner_;
  std::map<MenuItem*, QAction*> actions_;
};

}  // namespace quendrix::linuxqt
