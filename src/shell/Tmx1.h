#pragma once
// The main form: shown once at start, then only the owner of the tray icon,
// its pop-up menu and the two timers. The Active state is the check mark of
// Aktiv1.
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
  Module& module_;
  EventChecks eventChecks_;
};

void LocalizeMenu(Module& module);
void UpdateToolTip(Module& module);

}  // namespace quendrix
