#include "dialog/DesignedControls.h"

#include <stdexcept>

namespace quendrix {

CheckBox* CheckBoxOf(TQuendrixp& dialog, DialogControl control) {
  switch (control) {
    case DialogControl::CheckBox1: return &dialog.CheckBox1;
    case DialogControl::CheckBox2: return &dialog.CheckBox2;
    case DialogControl::CheckBox3: return &dialog.CheckBox3;
    case DialogControl::CheckBox4: return &dialog.CheckBox4;
    case DialogControl::CheckBox5: return &dialog.CheckBox5;
    default: return nullptr;
  }
}

Button* ButtonOf(TQuendrixp& dialog, DialogControl control) {
  switch (control) {
    case DialogControl::Button1: return &dialog.Button1;
    case DialogControl::Button2: return &dialog.Button2;
    case DialogControl::Button3: return &dialog.Button3;
    case DialogControl::Button4: return &dialog.Button4;
    default: return nullptr;
  }
}

TextControl& TextOf(TQuendrixp& dialog, DialogControl control) {
  if (CheckBox* box = CheckBoxOf(dialog, control)) return *box;
  if (Button* button = ButtonOf(dialog, control)) return *button;
  switch (control) {
    case DialogControl::GroupBox1: return dialog.GroupBox1;
    case DialogControl::Edit1: return dialog.Edit1;
    case DialogControl::Edit2: return dialog.Edit2;
    case DialogControl::Edit3: return dialog.Edit3;
    case DialogControl::Label1: return dialog.Label1;
    case DialogControl::Label2: return dialog.Label2;
    case DialogControl::Label3: return dialog.Label3;
    default: throw std::logic_error("the list has no text of its own");
  }
}

}  // namespace quendrix
