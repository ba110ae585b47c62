#pragma once
// The tray icon on QSystemTrayIcon (an XEmbed or StatusNotifier tray). Its
// menu opens on a right click or the tray's context-menu request.
#include <QSystemTrayIcon>

#include "linux/TrayMenu.h"
#include "ui/TrayIcon.h"

namespace quendrix::linuxqt {

class TrayIconPeer : public TrayPeer {
 public:
  TrayIconPeer(const TrayIcon& icon, const QIcon& picture);

  void Add(const std::string& tip) override;
  void Modify(const std::string& tip) override;
  void Remove() override;

  TrayMenu& Menu() { return menu_; }

 private:
  TrayMenu menu_;
  QSystemTrayIcon icon_;
};

}  // namespace quendrix::linuxqt
