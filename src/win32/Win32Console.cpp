#include "win32/Win32Console.h"

#include <string>

#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

HANDLE Usable(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

}  // namespace

Win32Console::Win32Console() {
  out_ = Usable(::GetStdHandle(STD_OUTPUT_HANDLE));
  err_ = Usable(::GetStdHandle(STD_ERROR_HANDLE));
  if (out_ != nullptr) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  out_ = Usable(::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr));
  err_ = out_;
}

// A console takes UTF-16, so that titles in any script show; a file or a pipe
// gets the UTF-8 bytes.
void Win32Console::Write(HANDLE handle, std::string_view text) {
  if (handle == nullptr || text.empty()) return;
  DWORD mode = 0;
  DWORD written = 0;
  if (::GetConsoleMode(handle, &mode)) {
    const std::wstring wide = ToWide(text);
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

}  // namespace quendrix::win32
