#pragma once
// How likely some bytes are to stand together in a folded window title, by a
// rough table of how often each byte turns up in titles. The searches use it
// to choose where in a fragment to look for it; it never decides what is
// found.
#include <cstdint>
#include <string_view>

namespace quendrix {

// The product of the bytes' odds: only comparisons between stretches of the
// same length mean anything.
std::uint64_t LikelihoodInTitles(std::string_view bytes);

}  // namespace quendrix
