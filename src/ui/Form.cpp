/*
 * Tracks a form's visibility and modal state, and forwards showing, hiding and modal runs to the
 * native peer when one is bound.
 */
#include "ui/Form.h"

#include "base/Error.h"
#include "ui/Application.h"

namespace quendrix {

void Form::Show() {
  if (visible_) return;
  visible_ = true;
  if (peer_) peer_->Show();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (peer_) peer_->Hide();
}

void Form::ShowModal() {
  if (visible_) throw messages::VisibleFormModal();
  if (OnShow) application_.Guard(OnShow);
  visible_ = true;
  modal_ = true;
  // With no peer, or once the application is terminated, no modal loop runs and the form is marked
  // hidden again at once.
  if (peer_ && !application_.Terminated()) peer_->RunModal();
  modal_ = false;
  visible_ = false;
  if (peer_) peer_->Hide();
}

void Form::Close() {
  // Close on a modal form only ends the loop; ShowModal then clears the state and hides the peer.
  if (modal_) {
    modal_ = false;
    if (peer_) peer_->EndModal();
    return;
  }
  if (OnClose) OnClose();
  if (IsMainForm)
    application_.Terminate();
  else
    Hide();
}

}  // namespace quendrix
