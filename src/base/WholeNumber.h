#pragma once
// The library's rule for reading a whole number from text, shared by the
// configuration file and the dialog's number fields.
#include <cstdint>
#include <string_view>

namespace quendrix {

// The number the text denotes, otherwise defaultValue. A text denotes a number
// when it is optional spaces followed either by an optional sign and decimal
// digits in -2147483647..2147483647, or by "$" and hexadecimal digits that fit
// into 32 bits, whose pattern is then taken as signed. Nothing may follow.
std::int32_t ParseWholeNumber(std::string_view text, std::int32_t defaultValue);

}  // namespace quendrix
