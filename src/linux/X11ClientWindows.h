#pragma once
// The client windows of an X11 desktop, found with as few round trips and
// requests as the window manager allows.
#include <vector>

#include <xcb/xcb.h>

namespace quendrix::linuxqt {

class X11Connection;

// Every client window (one that carries WM_STATE), iconic ones included, top
// of the stacking order first. The window manager's _NET_CLIENT_LIST names
// most of them; the root's own children are asked for WM_STATE; only the
// root's children that are neither clients nor frames of listed clients are
// searched one level down. Without a client list that search covers every
// frame.
std::vector<xcb_window_t> FindClientWindows(X11Connection& x);

}  // namespace quendrix::linuxqt
