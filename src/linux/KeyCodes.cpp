/*
 * Maps a Qt key code to the number the core's key handlers expect: digits and letters pass through
 * unchanged, a fixed set of editing and navigation keys get their own codes, and every other key
 * gives 0.
 */
#include "linux/KeyCodes.h"

#include <Qt>

namespace quendrix::linuxqt {

int VirtualKeyFromQt(int qtKey) {
  // Qt's codes for 0 to 9 and A to Z equal their ASCII values, so these need no table.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
  }
}

}  // namespace quendrix::linuxqt
