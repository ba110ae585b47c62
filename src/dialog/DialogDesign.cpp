#include "dialog/DialogDesign.h"

#include <algorithm>
#include <iterator>

namespace quendrix {
namespace {

using enum DialogControl;
using enum ControlKind;

// CheckBox1 and Edit1 belong to the form although they lie inside GroupBox1's
// frame: CheckBox1 goes on with the column of check boxes, 16 pixels apart,
// and Edit1 stands below Label1.
constexpr ControlDesign kControls[] = {
    {Label2, "Label2", Label, {}, {320, 216, 121, 25}, kNoTabStop, Edit2, false, true},
    {Label3, "Label3", Label, {}, {320, 240, 121, 21}, kNoTabStop, Edit3, false, true},
    {GroupBox1, "GroupBox1", GroupBox, {}, {0, 216, 313, 153}, 1, {}},
    {Label1, "Label1", Label, GroupBox1, {8, 104, 190, 13}, kNoTabStop, Edit1, true},
    {CheckBox2, "CheckBox2", CheckBox, GroupBox1, {8, 16, 297, 17}, 0, {}},
    {CheckBox3, "CheckBox3", CheckBox, GroupBox1, {8, 32, 297, 17}, 1, {}},
    {CheckBox4, "CheckBox4", CheckBox, GroupBox1, {8, 48, 297, 17}, 2, {}},
    {CheckBox5, "CheckBox5", CheckBox, GroupBox1, {8, 64, 297, 17}, 3, {}},
    {ListBox1, "ListBox1", ListBox, {}, {0, 0, 489, 209}, 0, {}},
    {Edit1, "Edit1", Edit, {}, {8, 336, 297, 21}, 2, {}},
    {CheckBox1, "CheckBox1", CheckBox, {}, {8, 296, 297, 17}, 3, {}},
    {Button1, "Button1", Button, {}, {0, 376, 153, 25}, 4, {}},
    {Button2, "Button2", Button, {}, {160, 376, 153, 25}, 5, {}},
    {Button3, "Button3", Button, {}, {320, 376, 169, 25}, 6, {}},
    {Edit2, "Edit2", Edit, {}, {440, 216, 49, 21}, 7, {}},
    {Edit3, "Edit3", Edit, {}, {440, 240, 49, 21}, 8, {}},
    {Button4, "Button4", Button, {}, {320, 344, 169, 25}, 9, {}},
};

// The parent's children that take the focus, in their tab order.
std::vector<const ControlDesign*> TabStopsOf(std::optional<DialogControl> parent) {
  std::vector<const ControlDesign*> stops;
  for (const ControlDesign& control : kControls)
    if (control.parent == parent && control.tabOrder != kNoTabStop) stops.push_back(&control);
  std::ranges::sort(stops, {}, &ControlDesign::tabOrder);
  return stops;
}

void AppendTabSequence(std::optional<DialogControl> parent, std::vector<DialogControl>& sequence) {
  for (const ControlDesign* stop : TabStopsOf(parent)) {
    if (stop->kind == GroupBox)
      AppendTabSequence(stop->control, sequence);
    else
      sequence.push_back(stop->control);
  }
}

}  // namespace

std::span<const ControlDesign> DialogControls() { return kControls; }

const ControlDesign& DesignOf(DialogControl control) {
  return *std::ranges::find(kControls, control, &ControlDesign::control);
}

LayoutRect OnForm(const ControlDesign& control) {
  LayoutRect rect = control.rect;
  for (auto parent = control.parent; parent; parent = DesignOf(*parent).parent) {
    rect.left += DesignOf(*parent).rect.left;
    rect.top += DesignOf(*parent).rect.top;
  }
  return rect;
}

std::vector<DialogControl> TabSequence() {
  std::vector<DialogControl> sequence;
  AppendTabSequence(std::nullopt, sequence);
  return sequence;
}

std::vector<DialogControl> FocusChain() {
  std::vector<DialogControl> chain;
  for (DialogControl stop : TabSequence()) {
    const auto parent = DesignOf(stop).parent;
    if (parent && std::ranges::find(chain, *parent) == chain.end()) chain.push_back(*parent);
    for (const ControlDesign& label : kControls)
      if (label.focusControl == stop) chain.push_back(label.control);
    chain.push_back(stop);
  }
  return chain;
}

}  // namespace quendrix
