#pragma once
#include "platform/FormPeer.h"
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// A form's native top-level window: showing, hiding and the modal showing.
// The window is destroyed with the peer.
class WindowFormPeer : public FormPeer {
 public:
  WindowFormPeer(WindowContext& context, HWND window) : context_(context), window_(window) {}
  ~WindowFormPeer() override;
  WindowFormPeer(const WindowFormPeer&) = delete;
  WindowFormPeer& operator=(const WindowFormPeer&) = delete;

  void Show() override;
  void Hide() override;
  void RunModal() override;
  void EndModal() override { modalEnded_ = true; }

 protected:
  // Called at each showing, before the window becomes visible.
  virtual void OnShowing() {}
  // Called right after the window was shown for a modal showing.
  virtual void OnModalShown() {}
  // Sees each message of the modal loop first; true when handled.
  virtual bool PreTranslate(MSG&) { return false; }

  WindowContext& context_;
  HWND window_;

 private:
  bool shown_ = false;
  bool modalEnded_ = false;
};

}  // namespace quendrix::win32
