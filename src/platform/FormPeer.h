#pragma once
// A form's native top-level window (ui/Form.h keeps the form's state).

namespace quendrix {

class FormPeer {
 public:
  virtual ~FormPeer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Shows the window and runs a message loop until EndModal is called or the
  // application is terminated.
  virtual void RunModal() = 0;
  virtual void EndModal() = 0;
};

}  // namespace quendrix
