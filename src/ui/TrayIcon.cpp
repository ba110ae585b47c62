#include "ui/TrayIcon.h"

#include <algorithm>
#include <string_view>

#include "base/Utf8.h"

namespace quendrix {

TrayIcon::~TrayIcon() { SetActive(false); }

void TrayIcon::SetToolTip(const std::string& tip) {
  // Characters counted as the system counts them (UTF-16 units), and none cut in half.
  const std::size_t firstLine = std::min(tip.find('\n'), tip.size());
  const std::string_view first(tip.data(), firstLine);
  toolTip_ = Utf16Length(first) > 62 ? tip.substr(0, Utf8PrefixOfUnits(first, 59)) + "..." + tip.substr(firstLine)
                                      : tip;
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
