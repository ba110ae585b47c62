#include "win32/DialogTemplate.h"

#include <cstdint>

namespace quendrix::win32 {
namespace {

static_assert(ControlId(DialogControl::ListBox1) == IDC_LISTBOX1 && ControlId(DialogControl::GroupBox1) == IDC_GROUPBOX1 &&
              ControlId(DialogControl::Edit1) == IDC_EDIT1 && ControlId(DialogControl::CheckBox1) == IDC_CHECKBOX1 &&
              ControlId(DialogControl::Button1) == IDC_BUTTON1 && ControlId(DialogControl::Button2) == IDC_BUTTON2 &&
              ControlId(DialogControl::Button3) == IDC_BUTTON3 && ControlId(DialogControl::Edit2) == IDC_EDIT2 &&
              ControlId(DialogControl::Label2) == IDC_LABEL2 && ControlId(DialogControl::Label3) == IDC_LABEL3 &&
              ControlId(DialogControl::Edit3) == IDC_EDIT3 && ControlId(DialogControl::Button4) == IDC_BUTTON4 &&
              ControlId(DialogControl::CheckBox2) == IDC_CHECKBOX2 &&
              ControlId(DialogControl::CheckBox3) == IDC_CHECKBOX3 &&
              ControlId(DialogControl::CheckBox4) == IDC_CHECKBOX4 &&
              ControlId(DialogControl::CheckBox5) == IDC_CHECKBOX5 && ControlId(DialogControl::Label1) == IDC_LABEL1,
              "the identifiers follow the order of the dialog's components");

// No system menu, so the caption bar shows no buttons; no DS_SETFONT: the
// layout gives the dialog the design's font at the screen's scale.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_MINIMIZEBOX;

// The predefined window classes by their ordinal.
enum class NativeClass : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082, ListBox = 0x0083 };

struct NativeControl {
  NativeClass windowClass;
  DWORD style;
  DWORD exStyle;
};

NativeControl NativeOf(const ControlDesign& design) {
  switch (design.kind) {
    case ControlKind::ListBox:
      return {NativeClass::ListBox, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::GroupBox: return {NativeClass::Button, BS_GROUPBOX, 0};
    case ControlKind::Edit: return {NativeClass::Edit, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {NativeClass::Button, BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::Button: return {NativeClass::Button, BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::Label: {
      const DWORD style = design.autoSize ? SS_LEFTNOWORDWRAP : SS_LEFT;
      return {NativeClass::Static, design.centredVertically ? style | SS_CENTERIMAGE : style, 0};
    }
  }
  return {NativeClass::Static, SS_LEFT, 0};
}

class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void DoubleWord(DWORD value) {
    Word(static_cast<WORD>(value & 0xFFFF));
    Word(static_cast<WORD>(value >> 16));
  }
  void Empty() { Word(0); }  // no menu, the default class, no text, no creation data
  void Ordinal(WORD value) {
    Word(0xFFFF);
    Word(value);
  }
  // Items start on a double-word boundary.
  void Align() {
    if (words_.size() % 2 != 0) Word(0);
  }
  // Dialog units: the layout places everything in pixels once created.
  void NoRectangle() {
    for (int i = 0; i < 4; ++i) Word(0);
  }
  std::vector<WORD> Take() { return std::move(words_); }

 private:
  std::vector<WORD> words_;
};

void WriteItem(TemplateWriter& writer, const ControlDesign& design) {
  const NativeControl native = NativeOf(design);
  writer.Align();
  writer.DoubleWord(0);  // help identifier
  writer.DoubleWord(native.exStyle);
  writer.DoubleWord(WS_CHILD | WS_VISIBLE | native.style);
  writer.NoRectangle();
  writer.DoubleWord(static_cast<DWORD>(ControlId(design.control)));
  writer.Ordinal(static_cast<WORD>(native.windowClass));
  writer.Empty();  // the caption comes from the component when it is bound
  writer.Empty();
}

}  // namespace

std::vector<WORD> BuildDialogTemplate() {
  const std::vector<DialogControl> chain = FocusChain();
  TemplateWriter writer;
  writer.Word(1);       // version
  writer.Word(0xFFFF);  // the extended template
  writer.DoubleWord(0);  // help identifier
  writer.DoubleWord(0);  // extended style
  writer.DoubleWord(kDialogStyle);
  writer.Word(static_cast<WORD>(chain.size()));
  writer.NoRectangle();
  writer.Empty();  // menu
  writer.Empty();  // class
  writer.Empty();  // caption, set from the form
  for (DialogControl control : chain) WriteItem(writer, DesignOf(control));
  return writer.Take();
}

}  // namespace quendrix::win32
