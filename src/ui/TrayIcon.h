#pragma once
// One icon in the notification area with its tip and pop-up menu. The state is
// kept here; the peer shows it.
#include <memory>
#include <string>

#include "platform/TrayPeer.h"
#include "ui/Menu.h"

namespace quendrix {

class TrayIcon {
 public:
  TrayIcon() = default;
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  void Bind(std::unique_ptr<TrayPeer> peer) { peer_ = std::move(peer); }

  const std::string& ToolTip() const { return toolTip_; }
  // A first line longer than 62 characters (UTF-16 units, as the system counts)
  // is cut to 59, never inside a character, and "..."; the lines after it, the
  // program's notices, are kept whole.
  void SetToolTip(const std::string& tip);
  bool Active() const { return active_; }
  void SetActive(bool active);

  PopupMenu* Popup = nullptr;

 private:
  std::unique_ptr<TrayPeer> peer_;
  std::string toolTip_;
  bool active_ = false;
};

}  // namespace quendrix
