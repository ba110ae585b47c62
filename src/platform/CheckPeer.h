#pragma once
// A native check box's check mark.

namespace quendrix {

class CheckPeer {
 public:
  virtual ~CheckPeer() = default;
  virtual bool GetChecked() = 0;
  virtual void SetChecked(bool checked) = 0;
};

}  // namespace quendrix
