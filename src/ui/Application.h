#pragma once
// The application object: its title, its termination, and the standard error
// box that reports any error reaching the edge of an event.
#include <exception>
#include <functional>
#include <string>

#include "platform/Desktop.h"
#include "platform/MessageBoxService.h"

namespace quendrix {

class Application {
 public:
  explicit Application(MessageBoxService& boxes) : boxes_(boxes) {}

  std::string Title;
  WindowHandle Handle = 0;  // the application's own top-level window

  // Ends the message loop (and any modal loop) after the current message.
  void Terminate();
  bool Terminated() const { return terminated_; }
  std::function<void()> OnTerminate;  // set by the platform's message loop

  // The session is ending (log-off or shutdown): the platform calls this and the
  // program ends the process at once, its icon removed and its mutex closed.
  void EndSession() {
    Terminate();
    if (OnEndSession) OnEndSession();
  }
  std::function<void()> OnEndSession;  // set by the program

  // Runs one event; an error that escapes it is shown in the standard error box.
  // False when the event ended in an error.
  template <class Event>
  bool Guard(Event&& event) {
    try {
      event();
      return true;
    } catch (const std::exception& error) {
      ShowException(error);
      return false;
    }
  }
  void ShowException(const std::exception& error);

  // A form's handler as an event of its own, ready to be a component's OnClick
  // or OnTimer.
  template <class FormClass>
  std::function<void()> Event(FormClass* form, void (FormClass::*handler)()) {
    return [this, form, handler] { Guard([form, handler] { (form->*handler)(); }); };
  }

 private:
  MessageBoxService& boxes_;
  bool terminated_ = false;
};

}  // namespace quendrix
