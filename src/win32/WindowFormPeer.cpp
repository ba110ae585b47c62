/*
 * Keeps each form's Show and Hide balanced through shown_, so the context's visible-form count
 * changes once per showing. The destructor removes a still-shown form from that count. RunModal
 * shows the window and brings it to the front. It then disables the other windows and loops until
 * EndModal or until the application terminates.
 */
#include "win32/WindowFormPeer.h"

#include "ui/Application.h"
#include "win32/ModalLoop.h"

namespace quendrix::win32 {

WindowFormPeer::~WindowFormPeer() {
  if (shown_) context_.FormHidden();
  ::DestroyWindow(window_);
}

void WindowFormPeer::Show() {
  if (shown_) return;
  shown_ = true;
  // The hook runs before the window becomes visible.
  OnShowing();
  ::ShowWindow(window_, SW_SHOW);
  context_.FormShown();
}

void WindowFormPeer::Hide() {
  if (!shown_) return;
  shown_ = false;
  ::ShowWindow(window_, SW_HIDE);
  context_.FormHidden();
}

void WindowFormPeer::RunModal() {
  // Reset first, so an EndModal from an earlier showing does not end this one at once.
  modalEnded_ = false;
  Show();
  ::SetForegroundWindow(window_);
  OnModalShown();
  const DisabledWindows others(window_);
  // The loop also ends when the application terminates, so a modal showing cannot outlive the
  // program's shutdown.
  RunModalLoop([this] { return modalEnded_ || (context_.application && context_.application->Terminated()); },
               [this](MSG& message) { return PreTranslate(message); });
}

}  // namespace quendrix::win32
