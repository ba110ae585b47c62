#pragma once
// The system's ANSI code page, for the text files that are neither UTF-8 nor
// UTF-16. Windows-1252 is the core's own; other code pages go through the
// system's conversion.
#include "platform/CodePage.h"
#include "win32/Win32.h"

namespace quendrix::win32 {

class Win32CodePage : public CodePage {
 public:
  explicit Win32CodePage(UINT codePage) : codePage_(codePage) {}
  std::string ToUtf8(std::string_view bytes) const override;
  // A character the code page has no byte form for would be written as a
  // look-alike or the default character: it does not fit.
  std::optional<std::string> FromUtf8(std::string_view text) const override;

 private:
  UINT codePage_;
};

// nullptr when the system's code page is UTF-8.
const CodePage* SystemAnsiCodePage();

}  // namespace quendrix::win32
