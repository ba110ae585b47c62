#pragma once
// Modal message boxes shown by the platform.
#include <string>

namespace quendrix {

enum class MessageKind { Error, Information };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows a box with one OK button (which Enter and Escape press) and returns
  // when it is closed.
  virtual void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) = 0;
};

}  // namespace quendrix
