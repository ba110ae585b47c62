#pragma once
// Menu items and the pop-up menu of the tray icon. The platform builds its
// native menu from this state each time the menu opens.
#include <functional>
#include <string>
#include <vector>

namespace quendrix {

class MenuItem {
 public:
  explicit MenuItem(std::string caption) : Caption(std::move(caption)) {}
  std::string Caption;  // "&" marks the accelerator letter, "-" makes a separator
  bool Checked = false;
  std::function<void()> OnClick;
  bool IsSeparator() const { return Caption == "-"; }
};

class PopupMenu {
 public:
  std::vector<MenuItem*> Items;
};

}  // namespace quendrix
