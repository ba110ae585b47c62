#pragma once
// The name of the temporary file a save writes before moving it over the
// file: the file's own name, ".tmp" and the saving process's number.
#include <cstdint>
#include <string>
#include <string_view>

namespace quendrix {

std::string TemporaryFileName(std::string_view path, std::uint32_t processId);

// Whether `rest`, what follows the file's own name in another name of its
// folder, is one this naming produces: ".tmp" and one to ten digits.
bool IsTemporarySuffix(std::string_view rest);

}  // namespace quendrix
