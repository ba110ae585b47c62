#pragma once
// The component of TQuendrixp that stands for each control of the design, so
// a backend builds and binds the native controls from the design alone.
#include "dialog/DialogDesign.h"
#include "dialog/TQuendrixp.h"

namespace quendrix {

// The caption or text of any control but the list.
TextControl& TextOf(TQuendrixp& dialog, DialogControl control);
// Null where the control is no check box, or no button.
CheckBox* CheckBoxOf(TQuendrixp& dialog, DialogControl control);
Button* ButtonOf(TQuendrixp& dialog, DialogControl control);

}  // namespace quendrix
