/*
 * Declares the Windows platform, which owns one object for each service and lends it out by
 * reference through the Platform accessors. Members are constructed in declaration order and
 * destroyed in reverse. context_ is made first and destroyed last, so the services that keep a
 * reference to it never outlive it. applicationWindow_ is destroyed first of all.
 */
#pragma once
#include <memory>

#include "platform/Platform.h"
#include "win32/ApplicationWindow.h"
#include "win32/Win32Desktop.h"
#include "win32/Win32FileSystem.h"
#include "win32/Win32LogFiles.h"
#include "win32/Win32MessageBoxes.h"
#include "win32/Win32System.h"
#include "win32/Win32Timers.h"
#include "win32/Win32WindowEvents.h"
#include "win32/WindowContext.h"

namespace quendrix::win32 {

class Win32Platform : public Platform {
 public:
  // `arguments` are those the configuration file is taken from.
  Win32Platform(HINSTANCE instance, std::vector<std::string> arguments);

  // Each accessor returns a reference into this object, which stays valid only while the platform
  // lives.
  System& Sys() override { return system_; }
  Desktop& Windows() override { return desktop_; }
  WindowEvents& Events() override { return events_; }
  FileSystem& Files() override { return files_; }
  LogFiles& Logs() override { return logs_; }
  TimerService& Timers() override { return timers_; }
  MessageBoxService& Boxes() override { return boxes_; }

  WindowHandle CreateApplicationWindow(Application& application) override;
  bool ApplicationWindowVisible() override;
  void BindMainForm(Tmx1& form) override;
  void BindDialog(TQuendrixp& dialog) override;
  void RunMessageLoop(Application& application) override;
  // The process ends inside this call, so nothing after it runs.
  [[noreturn]] void ExitProcess(int code) override;

 private:
  // Must stay the first member: the later members take a reference to it while they are
  // constructed.
  WindowContext context_;
  Win32System system_;
  Win32Desktop desktop_;
  Win32WindowEvents events_;
  Win32FileSystem files_;
  Win32LogFiles logs_;
  Win32Timers timers_;
  Win32MessageBoxes boxes_;
  // Empty until CreateApplicationWindow runs. A second call destroys the first window.
  std::unique_ptr<ApplicationWindow> applicationWindow_;
};

}  // namespace quendrix::win32
