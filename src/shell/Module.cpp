/*
 * Builds the shared module state and routes the watcher's reports into the activity log, which
 * echoes through the platform's log files.
 */
#include "shell/Module.h"

#include "dialog/TQuendrixp.h"
#include "platform/Platform.h"
#include "shell/Tmx1.h"

namespace quendrix {

Module::Module(Platform& p)
    : platform(p),
      application(p.Boxes()),
      watcher(p.Windows(), p.Sys().Version(), OpCodes, Titles),
      activityLog(p.Logs()) {
  watcher.SetObserver(&activityLog);
  activityLog.Echo = [&logs = p.Logs()](std::string_view line) { logs.Echo(line); };
  // Trouble is echoed with the program prefix, and the tool tip is refreshed only once the main
  // form exists, since UpdateToolTip dereferences mx1.
  activityLog.OnTrouble = [this, &logs = p.Logs()](const std::string& message) {
    logs.Echo("quendrix: " + message + "\n");
    if (mx1) UpdateToolTip(*this);
  };
}

Module::~Module() = default;

}  // namespace quendrix
