#pragma once
#include "linux/ApplicationWindow.h"
#include "platform/MessageBoxService.h"

namespace quendrix::linuxqt {

// Modal boxes on QMessageBox. While one is open the application window
// counts as visible, as it does for a form.
class QtMessageBoxes : public MessageBoxService {
 public:
  explicit QtMessageBoxes(ApplicationWindow& application) : application_(application) {}
  void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) override;

 private:
  ApplicationWindow& application_;
};

}  // namespace quendrix::linuxqt
