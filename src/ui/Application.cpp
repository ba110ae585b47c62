/*
 * Ends the application at most once and shows an event's error in a box titled with the
 * application's title.
 */
#include "ui/Application.h"

#include "base/Error.h"

namespace quendrix {

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  if (OnTerminate) OnTerminate();
}

void Application::ShowException(const std::exception& error) {
  boxes_.ShowMessage(ErrorBoxText(error.what()), Title, MessageKind::Error);
}

}  // namespace quendrix
