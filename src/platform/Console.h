#pragma once
// Where the commands that do one thing and end (help, version, the window
// list) write their text, and the activity log its echo.
#include <string_view>

namespace quendrix {

class Console {
 public:
  virtual ~Console() = default;
  // UTF-8 text, written as it comes; the lines end in "\n".
  virtual void Out(std::string_view text) = 0;
  virtual void Err(std::string_view text) = 0;
};

}  // namespace quendrix
