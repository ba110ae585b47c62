#pragma once
// The text of the command-line commands. A program of the window subsystem
// has standard handles only when they were redirected (to a file or a pipe)
// or inherited (under Wine, from the shell that started it); without them,
// the console of the process that started it is attached, if it has one.
#include "platform/Console.h"
#include "win32/Win32.h"

namespace quendrix::win32 {

class Win32Console : public Console {
 public:
  Win32Console();
  // False when there is nowhere to write: started from the desktop, not a console.
  bool Available() const { return out_ != nullptr; }
  void Out(std::string_view text) override { Write(out_, text); }
  void Err(std::string_view text) override { Write(err_ != nullptr ? err_ : out_, text); }

 private:
  static void Write(HANDLE handle, std::string_view text);
  HANDLE out_ = nullptr;
  HANDLE err_ = nullptr;
};

}  // namespace quendrix::win32
