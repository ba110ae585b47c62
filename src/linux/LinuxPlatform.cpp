/*
 * Builds the Linux platform. Its members are made in declaration order, so the file system exists
 * before the system service that uses it, the window chooser before the X11 event source that
 * takes its connection, and the application window before the message boxes. The forms, the dialog
 * and the tray icon are bound to Qt widgets here, and the message loop and process exit go through
 * QApplication and _Exit.
 */
#include "linux/LinuxPlatform.h"

#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>

#include "dialog/TQuendrixp.h"
#include "linux/DialogWindow.h"
#include "linux/LogLocation.h"
#include "linux/MainFormWindow.h"
#include "linux/TextEncoding.h"
#include "linux/TrayIconPeer.h"
#include "shell/Tmx1.h"
#include "ui/Application.h"

namespace quendrix::linuxqt {

LinuxPlatform::LinuxPlatform(std::vector<std::string> arguments)
    : logs_([](const std::string&) {
        const char* home = std::getenv("HOME");
        return PrepareLogPath(home != nullptr ? home : "");
      }),
      system_(std::move(arguments), files_),
      events_(windows_.X11().Connection()),
      boxes_(applicationWindow_),
      icon_(":/Quendrix.ico") {
  // The program's windows come and go; only Exit or the main form's close
  // ends it.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(icon_);
  // The callback is asked each time, so form windows made later are included too.
  windows_.X11().IncludeOwnWindows([this] { return applicationWindow_.FormWindows(); });
}

// Termination ends the main loop and every modal loop on top of it.
WindowHandle LinuxPlatform::CreateApplicationWindow(Application& application) {
  applicationWindow_.SetTitle(ToQt(application.Title));
  application.OnTerminate = [] { QCoreApplication::exit(0); };
  // The session manager's request to save data, such as at logout, is passed on to the
  // application's EndSession.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, [&application](QSessionManager&) {
    application.EndSession();
  });
  return applicationWindow_.Handle();
}

void LinuxPlatform::BindMainForm(Tmx1& form) {
  form.Bind(std::make_unique<MainFormWindow>(form, applicationWindow_, icon_));
  form.TI1.Bind(std::make_unique<TrayIconPeer>(form.TI1, icon_));
}

void LinuxPlatform::BindDialog(TQuendrixp& dialog) {
  dialog.Bind(std::make_unique<DialogWindow>(dialog, applicationWindow_));
}

void LinuxPlatform::RunMessageLoop(Application& application) {
  // QCoreApplication::exit before any loop runs has no effect, so a program that already
  // terminated must not enter the loop.
  if (!application.Terminated()) QApplication::exec();
}

void LinuxPlatform::ExitProcess(int code) {
  // _Exit runs no atexit handlers or static destructors, so the C streams are flushed first or
  // buffered output would be lost.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace quendrix::linuxqt
