/*
 * Converts between UTF-8 and the system's ANSI code page by way of UTF-16, using the system's
 * two-pass calls: the first asks for the length, the second fills a buffer of that length.
 * SystemAnsiCodePage picks which CodePage the file code uses.
 */
#include "win32/Win32CodePage.h"

#include <climits>

#include "base/Utf8.h"
#include "base/Windows1252.h"

namespace quendrix::win32 {

std::string Win32CodePage::ToUtf8(std::string_view bytes) const {
  if (bytes.empty()) return {};
  // The system calls take an int length; longer input is read as Windows-1252 instead.
  if (bytes.size() > INT_MAX) return Windows1252CodePage().ToUtf8(bytes);
  const int length = static_cast<int>(bytes.size());
  std::u16string wide(static_cast<std::size_t>(::MultiByteToWideChar(codePage_, 0, bytes.data(), length, nullptr, 0)),
                      u'\0');
  ::MultiByteToWideChar(codePage_, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(wide.data()),
                        static_cast<int>(wide.size()));
  return Utf16ToUtf8(wide);
}

std::optional<std::string> Win32CodePage::FromUtf8(std::string_view text) const {
  const std::u16string wide = Utf8ToUtf16(text);
  if (wide.empty()) return std::string();
  if (wide.size() > INT_MAX) return std::nullopt;
  const auto* units = reinterpret_cast<const wchar_t*>(wide.data());
  const int length = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  std::string bytes(static_cast<std::size_t>(::WideCharToMultiByte(codePage_, WC_NO_BEST_FIT_CHARS, units, length,
                                                                   nullptr, 0, nullptr, &usedDefault)),
                    '\0');
  ::WideCharToMultiByte(codePage_, WC_NO_BEST_FIT_CHARS, units, length, bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, &usedDefault);
  // A zero length from the sizing call means the conversion failed, since the input was not empty.
  if (usedDefault || bytes.empty()) return std::nullopt;
  return bytes;
}

const CodePage* SystemAnsiCodePage() {
  const UINT codePage = ::GetACP();
  if (codePage == CP_UTF8) return nullptr;
  if (codePage == 1252) return &Windows1252CodePage();
  // Built once, on the first call that reaches here, and shared by every later call.
  static const Win32CodePage system(codePage);
  return &system;
}

}  // namespace quendrix::win32
