#pragma once
// The module-level state shared by the main form, the configuration routines,
// the check tick and the dialog. Created once per process (once per test).
#include <cstdint>
#include <memory>
#include <string>

#include "base/StringList.h"
#include "platform/Desktop.h"
#include "platform/System.h"
#include "ui/Application.h"
#include "watcher/ActivityLog.h"
#include "watcher/Watcher.h"

namespace quendrix {

class Platform;
class Tmx1;
class TQuendrixp;

struct Module {
  explicit Module(Platform& platform);
  ~Module();

  Platform& platform;
  Application application;

  std::uint64_t InstanceMutex = 0;
  StringList Titles;
  StringList OpCodes;
  Watcher watcher;  // holds Handled
  ActivityLog activityLog;  // what the watcher did to which window
  std::int32_t StartDelay = 0;
  bool Instant = true;  // windows the platform reports are checked at once
  std::string IniPath;
  std::string ToolTipBase;
  WindowHandle AppHandle = 0;
  bool DialogAccepted = false;
  bool ConfigWritable = true;  // false while the last save of the file failed

  std::unique_ptr<Tmx1> mx1;
  std::unique_ptr<TQuendrixp> Quendrixp;
};

}  // namespace quendrix
