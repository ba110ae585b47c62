#pragma once
// The one way into <windows.h> for this folder. The A functions are called by
// name throughout, so the generic-name macros that clash with method names of
// the core's interfaces (Desktop::GetWindowText, FileSystem::ReplaceFile) are
// removed.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef GetWindowText
#undef ReplaceFile
#undef CreateDialog
