#pragma once
// Everything the program needs of the operating system, in one place: the
// services the core calls, and the native windows behind its forms.
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/LogFiles.h"
#include "platform/MessageBoxService.h"
#include "platform/System.h"
#include "platform/TimerService.h"
#include "platform/WindowEvents.h"

namespace quendrix {

class Application;
class Tmx1;
class TQuendrixp;

class Platform {
 public:
  virtual ~Platform() = default;
  virtual System& Sys() = 0;
  virtual Desktop& Windows() = 0;
  virtual WindowEvents& Events() = 0;
  virtual FileSystem& Files() = 0;
  virtual LogFiles& Logs() = 0;
  virtual TimerService& Timers() = 0;
  virtual MessageBoxService& Boxes() = 0;

  // Creates the application's own top-level window, the window of the taskbar
  // entry titled with the application title; it is shown while any form is
  // visible. Returns its handle.
  virtual WindowHandle CreateApplicationWindow(Application& application) = 0;
  // Whether the application window shows now, as the taskbar entry does.
  virtual bool ApplicationWindowVisible() = 0;
  // Gives the main form its native window and its tray icon a native icon.
  virtual void BindMainForm(Tmx1& form) = 0;
  // Gives the dialog its native window and a native control for each control.
  virtual void BindDialog(TQuendrixp& dialog) = 0;
  // Dispatches messages until the application is terminated.
  virtual void RunMessageLoop(Application& application) = 0;
  // Called when the session ends: the process must end now, with this code.
  [[noreturn]] virtual void ExitProcess(int code) = 0;
};

}  // namespace quendrix
