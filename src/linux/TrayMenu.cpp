#include "linux/TrayMenu.h"

#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {

TrayMenu::TrayMenu(const PopupMenu& popup) : popup_(popup) {
  QObject::connect(&menu_, &QMenu::aboutToShow, [this] { Rebuild(); });
  Rebuild();
}

// The menu keeps its actions while the items stay the same ones: a
// StatusNotifier host knows each item by an id that Qt gives when an action
// is added, and a host that keeps the menu it fetched would otherwise send a
// click to an id that no longer exists.
void TrayMenu::Rebuild() {
  QList<QAction*> wanted;
  for (MenuItem* item : popup_.Items) wanted.push_back(ActionFor(*item));
  if (menu_.actions() != wanted) {
    menu_.clear();
    menu_.addActions(wanted);
  }
  for (MenuItem* item : popup_.Items) {
    QAction* action = actions_.at(item);
    action->setSeparator(item->IsSeparator());
    if (item->IsSeparator()) continue;
    action->setText(ToQt(item->Caption));
    // Only a checked item shows a box, as a Windows menu shows nothing for an
    // unchecked one.
    action->setCheckable(item->Checked);
    action->setChecked(item->Checked);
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
