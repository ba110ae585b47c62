#pragma once

#include <string>
#include <windows.h>

// qxwin speaks UTF-8 on its command line, its output and its log, and UTF-16
// to the system, so that titles and texts in any script pass through whole.
std::wstring wide(const std::string& text);
std::string utf8(const std::wstring& text);
