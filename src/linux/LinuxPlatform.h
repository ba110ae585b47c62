#pragma once
// The platform on Linux: a Wayland compositor's toplevels or X11 for the other
// programs' windows (see DesktopChoice), Qt 6 Widgets for the program's own
// (forms, dialog, tray icon, boxes, timers, message loop). A QApplication must
// exist before it is made.
#include <QIcon>
#include <string>
#include <vector>

#include "linux/ApplicationWindow.h"
#include "linux/DesktopChoice.h"
#include "linux/LinuxSystem.h"
#include "linux/QtMessageBoxes.h"
#include "linux/QtTimers.h"
#include "linux/X11WindowEvents.h"
#include "platform/Platform.h"
#include "posix/PosixFileSystem.h"
#include "posix/PosixLogFiles.h"

namespace quendrix::linuxqt {

class LinuxPlatform : public Platform {
 public:
  // `arguments` are those after the program name.
  explicit LinuxPlatform(std::vector<std::string> arguments);

  System& Sys() override { return system_; }
  Desktop& Windows() override { return windows_.Windows(); }
  WindowEvents& Events() override { return events_; }
  FileSystem& Files() override { return files_; }
  LogFiles& Logs() override { return logs_; }
  TimerService& Timers() override { return timers_; }
  MessageBoxService& Boxes() override { return boxes_; }

  WindowHandle CreateApplicationWindow(Application& application) override;
  bool ApplicationWindowVisible() override { return applicationWindow_.Visible(); }
  void BindMainForm(Tmx1& form) override;
  void BindDialog(TQuendrixp& dialog) override;
  void RunMessageLoop(Application& application) override;
  [[noreturn]] void ExitProcess(int code) override;

 private:
  PosixFileSystem files_;
  PosixLogFiles logs_;
  LinuxSystem system_;
  DesktopChoice windows_;
  ApplicationWindow applicationWindow_;
  X11WindowEvents events_;
  QtTimers timers_;
  QtMessageBoxes boxes_;
  QIcon icon_;
};

}  // namespace quendrix::linuxqt
