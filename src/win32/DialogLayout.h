#pragma once
#include "win32/WindowContext.h"

namespace quendrix::win32 {

// The configuration dialog's design in pixels at 96 dots per inch: a client
// area of 490 x 403 at left 274, top 200 of the screen. Dialog units follow
// the font and so never land on exact pixels; the template gives the controls
// and their order, this places them.
void PlaceDialog(HWND dialog, const WindowContext& context);

}  // namespace quendrix::win32
