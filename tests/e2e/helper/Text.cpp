/*
 * Converts between UTF-8 and UTF-16 in two passes. The first call, with no buffer, asks for the
 * output length; the second fills a string of exactly that length.
 */
#include "Text.h"

std::wstring wide(const std::string& text)
{
    // Passing the length rather than -1 keeps any terminator out of the result; an empty input
    // gives an empty string.
    const int size = static_cast<int>(text.size());
    std::wstring result(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
                        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), static_cast<int>(result.size()));
    return result;
}

std::string utf8(const std::wstring& text)
{
    const int size = static_cast<int>(text.size());
    std::string result(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), static_cast<int>(result.size()), nullptr,
                        nullptr);
    return result;
}
