#include "shell/Tmx1.h"

#include <exception>
#include <string>
#include <vector>

#include "base/UnicodeCase.h"
#include "config/Configuration.h"
#include "dialog/TQuendrixp.h"
#include "platform/Platform.h"
#include "shell/InfoText.h"
#include "shell/Module.h"
#include "watcher/WatchProblems.h"

namespace quendrix {
namespace {

bool IsGerman(std::uint16_t langId) { return (langId & 0x3FF) == 7; }

std::vector<WatchProblem> CurrentWatchProblems(Module& module) {
  return FindWatchProblems(
      {module.platform.Windows().Reach(), module.mx1->Timer1.Interval(), module.ConfigWritable,
       !module.activityLog.Troubled()});
}

bool UserIsGerman(Module& module) { return IsGerman(module.platform.Sys().UserDefaultLangId()); }

}  // namespace

Tmx1::Tmx1(Module& module)
    : Form(module.application, "Quendrix 1.1"),
      Timer1(module.platform.Timers()),
      starttimer(module.platform.Timers()),
      module_(module),
      eventChecks_(module.watcher, module.platform.Events(), module.application, module.platform.Timers(),
                   [this] { return EventChecksDue(); }) {
  IsMainForm = true;
  OnClose = [this] { FormClose(); };
  Timer1.OnTimer = application_.Event(this, &Tmx1::Timer1Timer);
  starttimer.OnTimer = application_.Event(this, &Tmx1::starttimerTimer);
  Info1.OnClick = application_.Event(this, &Tmx1::Info1Click);
  Aktiv1.OnClick = application_.Event(this, &Tmx1::Aktiv1Click);
  Parameterladen1.OnClick = application_.Event(this, &Tmx1::Parameterladen1Click);
  Beenden1.OnClick = application_.Event(this, &Tmx1::Beenden1Click);
  PopupMenu1.Items = {&Info1, &N1, &Aktiv1, &Parameterladen1, &N2, &Beenden1};
  TI1.Popup = &PopupMenu1;
  TI1.SetToolTip("Quendrix V1.0");
}

Tmx1::~Tmx1() { module_.platform.Events().Watch(nullptr); }

ConfigContext Tmx1::Config() {
  Module& m = module_;
  return ConfigContext{m.OpCodes, m.Titles, m.StartDelay, Timer1, starttimer, m.platform.Files(),
                       [&m] { UpdateToolTip(m); }, m.ConfigWritable};
}

void Tmx1::FormCreate() {
  LocalizeMenu(module_);
  module_.DialogAccepted = false;
  module_.ToolTipBase = Caption();
  module_.AppHandle = application_.Handle;
  TI1.SetActive(true);
  module_.IniPath = ResolveIniPath(module_.platform.Sys(), module_.platform.Files());
  // A file that cannot be written is reported, and the program watches with
  // the defaults that are then in memory.
  application_.Guard([this] {
    ConfigContext config = Config();
    LoadConfig(config, module_.IniPath);
  });
  WatchWindowEvents();
  KeepActivityLog();
  Timer1.SetEnabled(true);
}

bool Tmx1::EventChecksDue() const { return Aktiv1.Checked && Timer1.Enabled() && Timer1.Interval() != 0; }

void Tmx1::WatchWindowEvents() {
  module_.Instant = ReadInstant(module_.platform.Files(), module_.IniPath);
  module_.platform.Events().Watch(module_.Instant ? &eventChecks_ : nullptr);
}

void Tmx1::KeepActivityLog() {
  ActivityLog& log = module_.activityLog;
  log.SetEnabled(ActivityLogWanted(module_.platform.Files(), module_.IniPath));
  if (log.Enabled() && log.Path().empty()) log.SetPath(module_.platform.Logs().ActivityLogPath(module_.IniPath));
}

// Every tick hides this form while the application window is visible; only
// while Active is on does it check the other programs' windows.
void Tmx1::Timer1Timer() {
  if (module_.platform.ApplicationWindowVisible()) Hide();
  if (Aktiv1.Checked) module_.watcher.CheckAllWindows();
}

void Tmx1::FormClose() { TI1.SetActive(false); }

void Tmx1::Beenden1Click() { application_.Terminate(); }

void Tmx1::Aktiv1Click() {
  Aktiv1.Checked = !Aktiv1.Checked;
  UpdateToolTip(module_);
}

void Tmx1::Info1Click() {
  std::string text = InfoText();
  for (const WatchProblem problem : CurrentWatchProblems(module_))
    text += "\n\n" + WatchProblemDetail(problem, UserIsGerman(module_));
  module_.platform.Boxes().ShowMessage(text, "Information", MessageKind::Information);
}

// A file that cannot be written is reported, at the reload and at the save,
// and neither keeps the dialog from opening nor the watch from going on with
// what is in memory.
void Tmx1::Parameterladen1Click() {
  application_.Guard([this] { ReloadConfig(); });
  Timer1.SetEnabled(false);
  module_.Quendrixp->ShowDialog();
  if (module_.DialogAccepted) {
    application_.Guard([this] {
      ConfigContext config = Config();
      SaveConfig(config, module_.IniPath);
    });
  }
  Timer1.SetEnabled(true);
  UpdateToolTip(module_);  // the check rate may have changed, and so may the file's state
}

// The dialog's list must show the entries as they are, also when the load
// fails half-way (the defaults are then in memory) or runs while it is open.
// The list is brought in step before the load's error goes on to be reported.
void Tmx1::ReloadConfig() {
  std::exception_ptr loadError;
  try {
    ConfigContext config = Config();
    LoadConfig(config, module_.IniPath);
    WatchWindowEvents();
    KeepActivityLog();
  } catch (...) {
    loadError = std::current_exception();
  }
  if (module_.Quendrixp) module_.Quendrixp->SyncList();
  if (loadError) std::rethrow_exception(loadError);
}

void Tmx1::starttimerTimer() {
  Aktiv1.Checked = true;
  starttimer.SetEnabled(false);
  UpdateToolTip(module_);
}

void LocalizeMenu(Module& module) {
  if (!IsGerman(module.platform.Sys().UserDefaultLangId())) return;
  Tmx1& form = *module.mx1;
  form.Aktiv1.Caption = "&Aktiv";
  form.Beenden1.Caption = "&Beenden";
  form.Parameterladen1.Caption = "&Konfiguration";
}

void UpdateToolTip(Module& module) {
  Tmx1& form = *module.mx1;
  std::string state = " [" + UpperCase(form.Aktiv1.Caption) + "]";
  if (const auto amp = state.find('&'); amp != std::string::npos) state.erase(amp, 1);
  if (!form.Aktiv1.Checked) state.clear();
  // The most serious reason why the watch cannot do its job; the Info box
  // lists them all.
  const std::vector<WatchProblem> problems = CurrentWatchProblems(module);
  if (!problems.empty()) state += " - " + WatchProblemText(problems.front(), UserIsGerman(module));
  form.TI1.SetToolTip(module.ToolTipBase + state);
}

}  // namespace quendrix
