/*
 * Drives a QSystemTrayIcon from the core's tray calls: the picture and the menu are set once at
 * construction, Add shows the icon with a tip, Modify changes only the tip and Remove hides it.
 */
#include "linux/TrayIconPeer.h"

#include <cstdio>

#include "linux/TextEncoding.h"

namespace quendrix::linuxqt {
namespace {

// Without a tray host the program still watches; the user is told once.
void ReportMissingTray() {
  // The static flag keeps the message to one per process, even when Add runs again after a Remove.
  static bool reported = false;
  if (reported || QSystemTrayIcon::isSystemTrayAvailable()) return;
  reported = true;
  std::fputs("quendrix: this desktop has no system tray; the tray icon and its menu are not shown\n", stderr);
}

}  // namespace

TrayIconPeer::TrayIconPeer(const TrayIcon& icon, const QIcon& picture) : menu_(*icon.Popup) {
  icon_.setIcon(picture);
  icon_.setContextMenu(&menu_.Menu());
}

void TrayIconPeer::Add(const std::string& tip) {
  ReportMissingTray();
  icon_.setToolTip(ToQt(tip));
  icon_.show();
}

void TrayIconPeer::Modify(const std::string& tip) { icon_.setToolTip(ToQt(tip)); }

void TrayIconPeer::Remove() { icon_.hide(); }

}  // namespace quendrix::linuxqt
