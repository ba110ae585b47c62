#pragma once
// The configuration dialog's design, written once for every backend: its
// controls, where each stands, the order in which the focus visits them and
// the control each label's accelerator focuses. Lengths are pixels at 96 dots
// per inch; a backend lays them out through a LayoutScale for its screen.
// The captions are the controls' own (TQuendrixp), set through their peers.
#include <optional>
#include <span>
#include <vector>

#include "ui/LayoutScale.h"

namespace quendrix {

// In the order in which TQuendrixp declares them.
enum class DialogControl {
  ListBox1,
  GroupBox1,
  Edit1,
  CheckBox1,
  Button1,
  Button2,
  Button3,
  Edit2,
  Label2,
  Label3,
  Edit3,
  Button4,
  CheckBox2,
  CheckBox3,
  CheckBox4,
  CheckBox5,
  Label1,
};

enum class ControlKind { ListBox, GroupBox, Edit, CheckBox, Button, Label };

inline constexpr int kNoTabStop = -1;

struct ControlDesign {
  DialogControl control;
  const char* name;
  ControlKind kind;
  std::optional<DialogControl> parent;  // none: the form itself
  LayoutRect rect;                      // relative to the parent's client area
  int tabOrder;                         // among the parent's children, or kNoTabStop
  std::optional<DialogControl> focusControl;  // a label's accelerator moves the focus there
  bool autoSize = false;                      // a label that fits itself to its caption
  bool centredVertically = false;             // a label's text in the middle of its height
};

struct FormDesign {
  LayoutRect client;  // the client area, at its place on the screen
  const char* fontFamily;
  int fontPoints;
  int listItemHeight;
};

inline constexpr FormDesign kDialogForm{{274, 200, 490, 403}, "MS Sans Serif", 8, 13};

// Every control, in the order in which the design creates them: where two
// overlap, the later one lies above.
std::span<const ControlDesign> DialogControls();
const ControlDesign& DesignOf(DialogControl control);

// A control's rectangle relative to the form's client area.
LayoutRect OnForm(const ControlDesign& control);

// The controls that take the focus, in the order Tab visits them; a group
// box's members stand in its place.
std::vector<DialogControl> TabSequence();

// Every control in the order a dialog manager that knows no tab order of its
// own needs: the tab sequence, each label just before the control its
// accelerator focuses and each group box just before its members.
std::vector<DialogControl> FocusChain();

}  // namespace quendrix
