#pragma once
// The main form: shown once at start, then only the owner of the tray icon,
// its pop-up menu and the two timers. The Active state is the check mark of
// Aktiv1.
//
// The components (English caption; the German one where it differs):
//   TI1              the tray icon; its tip is the caption, plus " [ACTIVE]"
//   PopupMenu1       the tray icon's menu, of the items below
//   Info1            "Info": the information box
//   Aktiv1           "Active" ("Aktiv"): checks windows while checked
//   Parameterladen1  "Configuration" ("Konfiguration"): reload, the dialog, save
//   Beenden1         "Exit" ("Beenden")
//   N1, N2           separators
//   Timer1           the check tick (Timer1Timer), at the check rate
//   starttimer       the start delay: switches Active on once (starttimerTimer)
#include "config/Configuration.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"
#include "watcher/EventChecks.h"

namespace quendrix {

struct Module;

class Tmx1 : public Form {
 public:
  explicit Tmx1(Module& module);
  ~Tmx1() override;

  Timer Timer1;
  PopupMenu PopupMenu1;
  TrayIcon TI1;
  Timer starttimer;
  MenuItem Info1{"Info"};
  MenuItem N1{"-"};
  MenuItem Aktiv1{"Active"};
  MenuItem Parameterladen1{"Configuration"};
  MenuItem N2{"-"};
  MenuItem Beenden1{"Exit"};

  void FormCreate();
  void Timer1Timer();
  void FormClose();
  void Beenden1Click();
  void Aktiv1Click();
  void Info1Click();
  void Parameterladen1Click();
  void starttimerTimer();

  // The configuration routines' view of the module and this form.
  ConfigContext Config();

 private:
  void ReloadConfig();
  // Checks of reported windows are due while a tick would act: the Active
  // state on and the check timer running.
  bool EventChecksDue() const;
  // Follows the platform's window events, or stops, as the loaded
  // configuration says.
  void WatchWindowEvents();
  // Keeps the activity log, or stops it, as the loaded configuration says.
  void KeepActivityLog();
  Module& module_;
  EventChecks eventChecks_;
};

void LocalizeMenu(Module& module);
void UpdateToolTip(Module& module);

}  // namespace quendrix
