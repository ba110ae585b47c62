#include "win32/WideText.h"

#include "base/Utf8.h"

namespace quendrix::win32 {

// wchar_t is one UTF-16 unit on Windows; the copies keep the two types apart.
std::wstring ToWide(std::string_view text) {
  const std::u16string utf16 = Utf8ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string FromWide(std::wstring_view text) { return Utf16ToUtf8(std::u16string(text.begin(), text.end())); }

}  // namespace quendrix::win32
