#pragma once
// The core's UTF-8 texts meet the wide (UTF-16) calls of the system here, and
// only here.
#include <string>
#include <string_view>

namespace quendrix::win32 {

std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);

}  // namespace quendrix::win32
