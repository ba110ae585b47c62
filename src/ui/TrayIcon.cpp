#include "ui/TrayIcon.h"

#include <algorithm>

namespace quendrix {

TrayIcon::~TrayIcon() { SetActive(false); }

void TrayIcon::SetToolTip(const std::string& tip) {
  const std::size_t firstLine = std::min(tip.find('\n'), tip.size());
  toolTip_ = firstLine > 62 ? tip.substr(0, 59) + "..." + tip.substr(firstLine) : tip;
  if (active_ && peer_) peer_->Modify(toolTip_);
}

void TrayIcon::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (!peer_) return;
  if (active_)
    peer_->Add(toolTip_);
  else
    peer_->Remove();
}

}  // namespace quendrix
