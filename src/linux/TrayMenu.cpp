#include "linux/TrayMenu.h"

#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {

TrayMenu::TrayMenu(const PopupMenu& popup) : popup_(popup) {
  QObject::connect(&menu_, &QMenu::aboutToShow, [this] { Rebuild(); });
  Rebuild();
}

void TrayMenu::Rebuild() {
  menu_.clear();
  for (MenuItem* item : popup_.Items) {
    if (item->IsSeparator()) {
      menu_.addSeparator();
      continue;
    }
    QAction* action = ActionFor(*item);
    action->setText(ToQt(item->Caption));
    // Only a checked item shows a box, as a Windows menu shows nothing for an
    // unchecked one.
    action->setCheckable(item->Checked);
    action->setChecked(item->Checked);
    menu_.addAction(action);
  }
}

QAction* TrayMenu::ActionFor(MenuItem& item) {
  if (const auto found = actions_.find(&item); found != actions_.end()) return found->second;
  auto* action = new QAction(&actionOwner_);
  QObject::connect(action, &QAction::triggered, [&item] {
    if (item.OnClick) item.OnClick();
  });
  actions_[&item] = action;
  return action;
}

}  // namespace quendrix::linuxqt
