/*
 * Tests TrayMenu, which shows a PopupMenu's MenuItem pointers as a QMenu: a "-" caption becomes a
 * separator, Checked becomes a check mark, and OnClick runs when the action is triggered. The
 * actions are built at construction and refreshed on each opening from the items as they are then.
 * When the set of items is unchanged, the same QActions are kept and only their texts and marks
 * change; an action triggered while its command is still running is not deleted.
 */
#include "linux/TrayMenu.h"

#include <gtest/gtest.h>

#include <QTest>

namespace quendrix::linuxqt {
namespace {

// Items holds pointers to these members, so a Menu must stay where it was built for as long as a
// TrayMenu uses it.
struct Menu {
  MenuItem info{"Info"};
  MenuItem n1{"-"};
  MenuItem active{"&Aktiv"};
  MenuItem configuration{"&Konfiguration"};
  MenuItem n2{"-"};
  MenuItem exit{"&Beenden"};
  PopupMenu popup;
  // With this order the separators sit at indices 1 and 4 and the exit item at 5, which the tests
  // index directly.
  Menu() { popup.Items = {&info, &n1, &active, &configuration, &n2, &exit}; }
};

// Opening is what refreshes the actions from the items; hiding at once keeps the test from waiting
// on the menu.
void OpenAndClose(TrayMenu& menu) {
  menu.Menu().popup(QPoint(0, 0));
  menu.Menu().hide();
}

TEST(TrayMenu, ShowsTheItemsWithSeparatorsAndTheCurrentCheckMark) {
  Menu items;
  items.active.Checked = true;
  TrayMenu menu(items.popup);
  OpenAndClose(menu);
  const QList<QAction*> actions = menu.Menu().actions();
  ASSERT_EQ(actions.size(), 6);
  EXPECT_EQ(actions[0]->text(), "Info");
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->text(), "&Aktiv");
  EXPECT_TRUE(actions[2]->isChecked());
  // An unchecked item gets an action that is not checkable at all, not just unchecked.
  EXPECT_FALSE(actions[3]->isCheckable());
  EXPECT_TRUE(actions[4]->isSeparator());
  EXPECT_EQ(actions[5]->text(), "&Beenden");
}

TEST(TrayMenu, EachOpeningTakesTheItemsAsTheyAreThen) {
  Menu items;
  items.active.Caption = "Active";
  TrayMenu menu(items.popup);
  // These changes come after construction, so only the refresh at the next opening can show them.
  items.active.Caption = "&Aktiv";
  items.active.Checked = true;
  OpenAndClose(menu);
  EXPECT_EQ(menu.Menu().actions()[2]->text(), "&Aktiv");
  EXPECT_TRUE(menu.Menu().actions()[2]->isChecked());
  items.active.Checked = false;
  OpenAndClose(menu);
  EXPECT_FALSE(menu.Menu().actions()[2]->isChecked());
}

TEST(TrayMenu, AChosenItemRunsItsCommandAndOnlyThatOne) {
  Menu items;
  std::vector<std::string> ran;
  items.info.OnClick = [&ran] { ran.push_back("info"); };
  items.exit.OnClick = [&ran] { ran.push_back("exit"); };
  TrayMenu menu(items.popup);
  OpenAndClose(menu);
  // Opening again between triggers shows that each trigger runs only the command of its own
  // action.
  menu.Menu().actions()[5]->trigger();
  OpenAndClose(menu);
  menu.Menu().actions()[0]->trigger();
  menu.Menu().actions()[3]->trigger();  // no command assigned: nothing
  EXPECT_EQ(ran, (std::vector<std::string>{"exit", "info"}));
}

// A command may still be running (a modal dialog) when the menu is opened
// and rebuilt again; its action must live on.
TEST(TrayMenu, RebuildingWhileACommandRunsKeepsItsAction) {
  Menu items;
  TrayMenu menu(items.popup);
  int configurations = 0;
  // The command reopens the menu while it is still running, which refreshes the actions underneath
  // it.
  items.configuration.OnClick = [&] {
    ++configurations;
    OpenAndClose(menu);
  };
  OpenAndClose(menu);
  QAction* action = menu.Menu().actions()[3];
  action->trigger();
  EXPECT_EQ(configurations, 1);
  // The same QAction pointer is still at index 3, so the refresh did not delete the action being
  // triggered.
  EXPECT_EQ(menu.Menu().actions()[3], action);
}

// Counts the actions added to and removed from a menu: each addition gives a
// StatusNotifier item a new id.
class ActionChanges : public QObject {
 public:
  explicit ActionChanges(QMenu& menu) { menu.installEventFilter(this); }
  int added = 0;
  int removed = 0;

 protected:
  // Returning false lets every event go on to the menu; the filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ActionAdded) ++added;
    if (event->type() == QEvent::ActionRemoved) ++removed;
    return false;
  }
};

TEST(TrayMenu, ReopeningKeepsEveryActionInPlaceAndChangesOnlyCaptionsAndMarks) {
  Menu items;
  TrayMenu menu(items.popup);
  const QList<QAction*> first = menu.Menu().actions();
  // Installed after construction, so only changes made by the two reopenings are counted.
  ActionChanges changes(menu.Menu());
  items.active.Caption = "Active";
  items.active.Checked = true;
  OpenAndClose(menu);
  OpenAndClose(menu);
  EXPECT_EQ(changes.added, 0);
  EXPECT_EQ(changes.removed, 0);
  EXPECT_EQ(menu.Menu().actions(), first);
  EXPECT_EQ(first[2]->text(), "Active");
  EXPECT_TRUE(first[2]->isChecked());
  EXPECT_TRUE(first[4]->isSeparator());
}

TEST(TrayMenu, ADifferentSetOfItemsIsBuiltAnewAtTheNextOpening) {
  Menu items;
  TrayMenu menu(items.popup);
  // Taken before the set of items changes, to compare after the rebuild.
  QAction* exit = menu.Menu().actions()[5];
  items.popup.Items = {&items.info, &items.exit};
  OpenAndClose(menu);
  const QList<QAction*> actions = menu.Menu().actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "Info");
  // Even when the set changes, the exit item keeps the very action it had before.
  EXPECT_EQ(actions[1], exit);
}

}  // namespace
}  // namespace quendrix::linuxqt
