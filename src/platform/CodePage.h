#pragma once
// An 8-bit code page: the way between its bytes and the program's UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace quendrix {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // Every byte string has a reading.
  virtual std::string ToUtf8(std::string_view bytes) const = 0;
  // The bytes of a UTF-8 text; nothing when a character has no byte form in
  // this code page.
  virtual std::optional<std::string> FromUtf8(std::string_view text) const = 0;
};

}  // namespace quendrix
