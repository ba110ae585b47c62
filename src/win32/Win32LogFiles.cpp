#include "win32/Win32LogFiles.h"

#include "win32/Win32.h"
#include "win32/WideText.h"

namespace quendrix::win32 {

std::uint64_t Win32LogFiles::SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// FILE_APPEND_DATA alone puts every write at the end of the file; others may
// read and rotate it meanwhile.
bool Win32LogFiles::AppendText(const std::string& path, std::string_view text) {
  const HANDLE file = ::CreateFileW(ToWide(path).c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = true;
  while (written && !text.empty()) {
    DWORD count = 0;
    written = ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &count, nullptr) && count > 0;
    text.remove_prefix(count);
  }
  return ::CloseHandle(file) && written;
}

// A program of the window subsystem has a standard error handle only when it
// was started with one (redirected, or under Wine from a terminal); it never
// attaches a console for the log.
void Win32LogFiles::Echo(std::string_view line) {
  const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

bool Win32LogFiles::RenameFile(const std::string& from, const std::string& to) {
  return ::MoveFileExW(ToWide(from).c_str(), ToWide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

}  // namespace quendrix::win32
