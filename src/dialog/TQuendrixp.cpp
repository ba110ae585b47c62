#include "dialog/TQuendrixp.h"

#include <string>

#include "base/WholeNumber.h"
#include "ui/Application.h"

namespace quendrix {
namespace {

constexpr int kEscapeKey = 27;  // VK_ESCAPE
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr std::uint16_t kLangGerman = 7;
constexpr std::int32_t kDefaultCheckRate = 1000;
constexpr std::int32_t kDefaultStartDelay = 15;

// The title edit takes one line: a pasted line break (CR LF, LF or CR)
// becomes one blank, as in a single-line edit.
std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    line.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
    if (crLf) ++i;
  }
  return line;
}

// Which letter of an entry's operations each check box stands for, in the
// order a new entry's letters are written.
struct CheckBoxLetter {
  CheckBox TQuendrixp::*box;
  char letter;
};
constexpr CheckBoxLetter kCheckBoxLetters[] = {
    {&TQuendrixp::CheckBox2, 'm'}, {&TQuendrixp::CheckBox3, 'i'}, {&TQuendrixp::CheckBox4, 'f'},
    {&TQuendrixp::CheckBox5, 'x'}, {&TQuendrixp::CheckBox1, 'p'},
};

}  // namespace

TQuendrixp::TQuendrixp(Application& application, DialogContext dialogContext)
    : Form(application, "Quendrix - Parameter"), context(dialogContext) {
  Button1.OnClick = application_.Event(this, &TQuendrixp::Button1Click);
  Button2.OnClick = application_.Event(this, &TQuendrixp::Button2Click);
  Button3.OnClick = application_.Event(this, &TQuendrixp::Button3Click);
  Button4.OnClick = application_.Event(this, &TQuendrixp::Button4Click);
  ListBox1.OnClick = application_.Event(this, &TQuendrixp::ListBox1Click);
  ListBox1.OnDblClick = application_.Event(this, &TQuendrixp::ListBox1DblClick);
  ListBox1.OnKeyDown = [this](int key) { return application_.Guard([this, key] { ListBox1KeyDown(key); }); };
  OnKeyDown = [this](int key) { application_.Guard([this, key] { FormKeyDown(key); }); };
  OnShow = application_.Event(this, &TQuendrixp::FormShow);
}

void TQuendrixp::FormCreate() {
  if ((context.LangId & kPrimaryLanguageMask) == kLangGerman) LocalizeCaptions();
  Edit2.SetText(std::to_string(static_cast<std::int32_t>(context.Timer1.Interval())));
  Edit3.SetText(std::to_string(context.StartDelay));
  ListBox1.Clear();
  for (int i = 0; i < context.OpCodes.Count(); ++i) ListBox1.Add(context.Titles[i]);
  ListBox1.SetItemIndex(0);
  ShowFirstEntry();
}

// The form's own caption is the same in every language.
void TQuendrixp::LocalizeCaptions() {
  GroupBox1.SetText("Operationen");
  CheckBox2.SetText("Ma&ximiere Fenster");
  CheckBox3.SetText("&Minimiere Fenster");
  CheckBox4.SetText("Hole Fenster nach &vorn");
  CheckBox5.SetText("&Schließe Fenster");
  Label1.SetText("Fenster&titel (oder Teil eines Fenstertitels):");
  Label2.SetText("Überprüfungs&rate (ms):");
  Label3.SetText("Startver&zögerung: (sek.):");
  CheckBox1.SetText("Operation &permanent ausführen");
  Button1.SetText("Operation &hinzufügen");
  Button2.SetText("Operation &löschen");
  Button3.SetText("&Fertig");
  Button4.SetText("&Abbruch");
}

void TQuendrixp::Button3Click() {
  context.DialogAccepted = true;
  const std::int32_t rate = ParseWholeNumber(Edit2.Text(), kDefaultCheckRate);
  context.Timer1.SetInterval(static_cast<std::uint32_t>(rate));
  context.StartDelay = ParseWholeNumber(Edit3.Text(), kDefaultStartDelay);
  CloseWithAnswer(true);
}

void TQuendrixp::Button4Click() { CloseWithAnswer(false); }

void TQuendrixp::CloseWithAnswer(bool accepted) {
  context.DialogAccepted = accepted;
  ++answers_;
  Close();
}

// With no row selected the new entry goes to the end: the list would append
// it there anyway, and the entry lists must follow the list.
void TQuendrixp::Button1Click() {
  const int selected = ListBox1.ItemIndex();
  const std::string title = OneLine(Edit1.Text());
  std::string letters;
  for (const CheckBoxLetter& entry : kCheckBoxLetters)
    if ((this->*entry.box).Checked()) letters += entry.letter;
  const int at = selected < 0 ? context.OpCodes.Count() : selected;
  ListBox1.Insert(at, title);
  context.OpCodes.Insert(at, letters);
  context.Titles.Insert(at, title);
}

// With no row selected there is nothing to delete.
void TQuendrixp::Button2Click() {
  const int selected = ListBox1.ItemIndex();
  if (selected < 0) return;
  ListBox1.Delete(selected);
  context.OpCodes.Delete(selected);
  context.Titles.Delete(selected);
}

void TQuendrixp::ListBox1Click() { ShowSelectedEntry(); }

void TQuendrixp::ListBox1DblClick() { ShowSelectedEntry(); }

void TQuendrixp::ListBox1KeyDown(int) { ShowSelectedEntry(); }

void TQuendrixp::FormShow() {
  SyncList();
  ShowFirstEntry();
}

// Without entries there is nothing to show, and nothing wrong.
void TQuendrixp::ShowFirstEntry() {
  if (context.OpCodes.Count() > 0) ShowEntry(*this, 0);
}

// With no row selected (an empty list, or right after a deletion) the
// controls keep what they show.
void TQuendrixp::ShowSelectedEntry() {
  const int selected = ListBox1.ItemIndex();
  if (selected >= 0) ShowEntry(*this, selected);
}

void TQuendrixp::FormKeyDown(int key) {
  if (key == kEscapeKey) CloseWithAnswer(false);
}

bool TQuendrixp::RouteKey(int key, bool inList) {
  if (OnKeyDown) OnKeyDown(key);
  if (!inList || !ListBox1.OnKeyDown) return true;
  return ListBox1.OnKeyDown(key);
}

void TQuendrixp::SyncList() {
  if (ListBox1.Rows() == context.Titles.Items()) return;
  const int selected = ListBox1.ItemIndex();
  ListBox1.Clear();
  for (const std::string& title : context.Titles.Items()) ListBox1.Add(title);
  ListBox1.SetItemIndex(selected < ListBox1.Count() ? selected : 0);
}

void TQuendrixp::ShowDialog() {
  const Settings before = CurrentSettings();
  const unsigned answersBefore = answers_;
  ShowModal();
  if (answers_ == answersBefore) context.DialogAccepted = false;
  if (!context.DialogAccepted) Restore(before);
}

TQuendrixp::Settings TQuendrixp::CurrentSettings() const {
  return {context.OpCodes.Items(), context.Titles.Items(), context.Timer1.Interval(), context.StartDelay};
}

// The entry lists change only where they differ, so that the watcher keeps
// what it derived from them when nothing was edited.
void TQuendrixp::Restore(const Settings& settings) {
  const auto restore = [](StringList& list, const std::vector<std::string>& items) {
    if (list.Items() == items) return;
    list.Clear();
    for (const std::string& item : items) list.Add(item);
  };
  restore(context.OpCodes, settings.opCodes);
  restore(context.Titles, settings.titles);
  context.Timer1.SetInterval(settings.checkRate);
  context.StartDelay = settings.startDelay;
  SyncList();
}

void ShowEntry(TQuendrixp& dialog, int index) {
  // Read first: a missing entry must leave the controls as they are.
  const std::string letters = dialog.context.OpCodes[index];
  dialog.Edit1.SetText(dialog.context.Titles[index]);
  for (const CheckBoxLetter& entry : kCheckBoxLetters)
    (dialog.*entry.box).SetChecked(letters.find(entry.letter) != std::string::npos);
}

}  // namespace quendrix
