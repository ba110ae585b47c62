#pragma once
// How the log and the window list write windows and texts: one line each,
// whatever a title holds.
#include <string>
#include <string_view>

#include "platform/Desktop.h"

namespace quendrix {

// "0x" and eight hexadecimal digits.
std::string HexHandle(WindowHandle window);
// In double quotation marks; a quotation mark or backslash gets a backslash,
// a control character is written as \xNN. Other bytes (UTF-8) stay.
std::string Quoted(std::string_view text);

}  // namespace quendrix
