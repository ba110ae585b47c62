#pragma once
// The one way into <windows.h> for this folder. Every call is a wide (W) one,
// named as such; UNICODE makes any generic name that slips in wide as well.
// The generic-name macros that clash with method names of the core's
// interfaces (Desktop::GetWindowText, FileSystem::ReplaceFile) are removed.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>

#undef GetWindowText
#undef ReplaceFile
#undef CreateDialog
