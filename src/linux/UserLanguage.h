#pragma once
// The user's language as the core asks for it: a Windows language
// identifier, 0x0407 for German and 0x0409 otherwise.
#include <cstdint>

namespace quendrix::linuxqt {

// The locale variables in the order POSIX gives them precedence; null or
// empty ones are passed over. German when the deciding value begins "de".
std::uint16_t LangIdFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

std::uint16_t UserLangIdFromEnvironment();

}  // namespace quendrix::linuxqt
