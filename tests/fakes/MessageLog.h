#pragma once
// Message boxes that are written down instead of shown, for tests that need
// no whole fake platform.
#include <string>
#include <vector>

#include "platform/MessageBoxService.h"

namespace quendrix {

class MessageLog : public MessageBoxService {
 public:
  struct Box {
    std::string text;
    std::string caption;
    MessageKind kind;
  };
  void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) override {
    shown.push_back({text, caption, kind});
  }
  std::vector<Box> shown;
};

}  // namespace quendrix
