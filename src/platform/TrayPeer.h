#pragma once
// The native notification-area icon behind the portable TrayIcon.
#include <string>

namespace quendrix {

class TrayPeer {
 public:
  virtual ~TrayPeer() = default;
  virtual void Add(const std::string& tip) = 0;
  virtual void Modify(const std::string& tip) = 0;
  virtual void Remove() = 0;
};

}  // namespace quendrix
