/*
 * Checks the static dialog design against itself and against a built dialog. It covers the tab
 * sequence and focus chain, that each designed control appears once inside the form's client area,
 * and where group members land on the form. The last test constructs a TQuendrixp and checks that
 * each control has a component of its own of the kind the design names. DialogControls, DesignOf
 * and OnForm are read without any dialog; only the last test builds one, with fakes for the
 * message boxes and the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/DesignedControls.h"
#include "dialog/DialogDesign.h"
#include "fakes/FakeClock.h"
#include "fakes/MessageLog.h"
#include "ui/Application.h"
#include "ui/Timer.h"

namespace quendrix {
namespace {

using enum DialogControl;

// TabSequence leaves out the group box and the three labels, which the focus chain carries; the
// four check boxes come right after the list.
TEST(DialogDesign, TabVisitsTheListThenTheGroupsBoxesThenTheFormsControlsInDesignedOrder) {
  EXPECT_EQ(TabSequence(), (std::vector<DialogControl>{ListBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, Edit1,
                                                       CheckBox1, Button1, Button2, Button3, Edit2, Edit3, Button4}));
}

// A dialog manager with no tab order of its own takes the order of the
// controls, and a label's accelerator focuses the next control that takes
// the focus: each label must stand just before its own.
TEST(DialogDesign, FocusChainPutsEachLabelBeforeItsControlAndTheGroupBeforeItsMembers) {
  EXPECT_EQ(FocusChain(), (std::vector<DialogControl>{ListBox1, GroupBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
                                                      Label1, Edit1, CheckBox1, Button1, Button2, Button3, Label2,
                                                      Edit2, Label3, Edit3, Button4}));
}

TEST(DialogDesign, EveryControlOnceAndInsideTheFormsClientArea) {
  // The client rectangle starts at 0,0, so OnForm must give form coordinates, not coordinates
  // relative to a parent.
  const LayoutRect client{0, 0, kDialogForm.client.width, kDialogForm.client.height};
  std::vector<std::string> names;
  for (const ControlDesign& control : DialogControls()) {
    names.push_back(control.name);
    // DesignOf must return the very table entry, not a copy, so addresses are compared.
    EXPECT_EQ(&DesignOf(control.control), &control) << control.name;
    const LayoutRect rect = OnForm(control);
    EXPECT_GE(rect.left, client.left) << control.name;
    EXPECT_GE(rect.top, client.top) << control.name;
    EXPECT_LE(rect.Right(), client.Right()) << control.name;
    EXPECT_LE(rect.Bottom(), client.Bottom()) << control.name;
  }
  // The design table and the focus chain must have the same count; with the duplicate check below,
  // every name is also distinct.
  EXPECT_EQ(names.size(), FocusChain().size());
  std::ranges::sort(names);
  EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

TEST(DialogDesign, GroupMembersStandRelativeToTheGroupBox) {
  // Expected form coordinates once OnForm has resolved each rectangle against the group box it
  // stands in.
  EXPECT_EQ(OnForm(DesignOf(CheckBox2)), (LayoutRect{8, 232, 297, 17}));
  EXPECT_EQ(OnForm(DesignOf(Label1)), (LayoutRect{8, 320, 190, 13}));
  EXPECT_EQ(OnForm(DesignOf(Edit1)), (LayoutRect{8, 336, 297, 21}));
}

// A backend binds each native control to the component the design names: one
// component per control, check boxes and buttons where the design says so.
TEST(DialogDesign, EachControlNamesItsOwnComponentOfTheDialog) {
  MessageLog boxes;
  Application application{boxes};
  FakeClock clock;
  Timer timer1{clock};
  StringList opCodes;
  StringList titles;
  std::int32_t startDelay = 0;
  bool accepted = false;
  // The last context field is the language id, the same value as kEnglishUs in the dialog tests,
  // so the English captions checked below apply.
  TQuendrixp dialog(application, DialogContext{opCodes, titles, timer1, startDelay, accepted, 0x0409});

  std::vector<const TextControl*> seen;
  for (const ControlDesign& control : DialogControls()) {
    // CheckBoxOf and ButtonOf give null for controls of other kinds, so each is non-null exactly
    // for its own kind.
    EXPECT_EQ(CheckBoxOf(dialog, control.control) != nullptr, control.kind == ControlKind::CheckBox) << control.name;
    EXPECT_EQ(ButtonOf(dialog, control.control) != nullptr, control.kind == ControlKind::Button) << control.name;
    // TextOf is not asked for the list box.
    if (control.kind == ControlKind::ListBox) continue;
    const TextControl* component = &TextOf(dialog, control.control);
    // No two controls may share a TextControl; a repeat would show up as an address already seen.
    EXPECT_EQ(std::ranges::find(seen, component), seen.end()) << control.name;
    seen.push_back(component);
  }
  // TextOf must hand back the dialog's own member, not a copy of it.
  EXPECT_EQ(&TextOf(dialog, CheckBox1), &dialog.CheckBox1);
  EXPECT_EQ(TextOf(dialog, Button3).Text(), "&OK");
  EXPECT_EQ(TextOf(dialog, Label3).Text(), "Start &Delay (sec.):");
  EXPECT_EQ(TextOf(dialog, GroupBox1).Text(), "Operations");
}

}  // namespace
}  // namespace quendrix
