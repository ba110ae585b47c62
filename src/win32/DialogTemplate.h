#pragma once
// The configuration dialog's template, built in memory from the portable
// design: the dialog manager then creates the controls in the order of the
// design's focus chain, which is its tab order, with each control's native
// class and styles. Where they stand is the layout's business (DialogLayout).
#include <vector>

#include "dialog/DialogDesign.h"
#include "win32/ResourceIds.h"
#include "win32/Win32.h"

namespace quendrix::win32 {

// The child window identifier of a control of the design.
constexpr int ControlId(DialogControl control) { return IDC_LISTBOX1 + static_cast<int>(control); }

// A DLGTEMPLATEEX with its items, aligned as the dialog manager reads it.
std::vector<WORD> BuildDialogTemplate();

}  // namespace quendrix::win32
