#pragma once
// Windows-1252, the ANSI code page of Western European Windows, and the one
// taken for 8-bit text where the system has no ANSI code page. All 256 bytes
// have a character: the five that the code page leaves undefined stand for
// the control characters of the same number, as in Windows' own conversion,
// so that any byte string reads and writes back unchanged.
#include "platform/CodePage.h"

namespace quendrix {

const CodePage& Windows1252CodePage();

}  // namespace quendrix
