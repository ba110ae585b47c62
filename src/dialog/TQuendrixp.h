#pragma once
// The configuration dialog "Quendrix - Parameter": lists the entries, adds and
// deletes them, and takes the check rate and the start delay. It works on the
// shared entry lists directly.
//
// The controls (English caption; the German one where it differs):
//   ListBox1   the entries' title fragments
//   GroupBox1  "Operations" ("Operationen"), around the entry's controls
//   Label1     "Window Title (or part of a Window Title):"; Edit1 the fragment
//   CheckBox2  "Maximize Window"           letter m
//   CheckBox3  "Minimize Window"           letter i
//   CheckBox4  "Bring Window to Front"     letter f
//   CheckBox5  "Close Window"              letter x
//   CheckBox1  "Execute Operations permanently"  letter p (act on every tick)
//   Button1    "Add Operation" ("Operation hinzufügen")
//   Button2    "Delete Operation" ("Operation löschen")
//   Label2     "Check Rate (ms):"; Edit2 the check timer's interval
//   Label3     "Start Delay (sec.):"; Edit3 the start delay
//   Button3    "OK" ("Fertig"): keep and save; Button4 "Cancel" ("Abbruch")
// The letters are mapped in one table (kCheckBoxLetters) that Button1Click and
// ShowEntry share.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace quendrix {

struct DialogContext {
  StringList& OpCodes;
  StringList& Titles;
  Timer& Timer1;
  std::int32_t& StartDelay;
  bool& DialogAccepted;
  std::uint16_t LangId;  // the user's default language identifier
};

class TQuendrixp : public Form {
 public:
  TQuendrixp(Application& application, DialogContext context);

  ListBox ListBox1;
  GroupBox GroupBox1{"Operations"};
  Edit Edit1;
  CheckBox CheckBox1{"Execute Operations &permanently"};
  Button Button1{"&Add Operation"};
  Button Button2{"&Delete Operation"};
  Button Button3{"&OK"};
  Edit Edit2;
  Label Label2{"Check &Rate (ms):"};
  Label Label3{"Start &Delay (sec.):"};
  Edit Edit3;
  Button Button4{"&Cancel"};
  CheckBox CheckBox2{"Ma&ximize Window"};
  CheckBox CheckBox3{"&Minimize Window"};
  CheckBox CheckBox4{"Bring Window to &Front"};
  CheckBox CheckBox5{"&Close Window"};
  Label Label1{"Window &Title (or part of a Window Title):"};

  void FormCreate();
  void Button3Click();
  void Button4Click();
  void Button1Click();
  void Button2Click();
  void ListBox1Click();
  void ListBox1DblClick();
  void ListBox1KeyDown(int key);
  void FormShow();
  void FormKeyDown(int key);

  // Brings ListBox1 in step with the entries after they were reloaded. The
  // selected row index stays while that row exists (no selection stays none);
  // otherwise row 0, the entry FormShow shows, is selected. Rows that already
  // match are left alone, selection included.
  void SyncList();

  // The Configuration command's modal showing. Raises the library's error
  // when the dialog is already shown. A showing that ends other than through
  // OK, Cancel or Escape (a close from the window system, the application's
  // termination) leaves DialogAccepted false. A showing not accepted leaves
  // the entries and both timings as they were before it: what was added or
  // deleted in it is undone.
  void ShowDialog();

  // The form's key preview: RouteKey raises it with the key code before the
  // focused control's OnKeyDown.
  std::function<void(int key)> OnKeyDown;

  // A key pressed in the dialog, as the peer reports it before the focused
  // control acts on it: the form's key preview first, then the list's
  // OnKeyDown when the list has the focus. False when the control must not
  // act on the key (the list's handler failed).
  bool RouteKey(int key, bool inList);

  DialogContext context;

 private:
  // What a showing that is not accepted puts back.
  struct Settings {
    std::vector<std::string> opCodes;
    std::vector<std::string> titles;
    std::uint32_t checkRate;
    std::int32_t startDelay;
  };
  Settings CurrentSettings() const;
  void Restore(const Settings& settings);

  void LocalizeCaptions();
  void CloseWithAnswer(bool accepted);
  void ShowFirstEntry();
  void ShowSelectedEntry();

  unsigned answers_ = 0;  // closes through OK, Cancel or Escape
};

// Shows entry `index` in Edit1 and the five check boxes.
void ShowEntry(TQuendrixp& dialog, int index);

}  // namespace quendrix
