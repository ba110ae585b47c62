#pragma once
// Window titles on X11: _NET_WM_NAME (UTF-8), else WM_NAME in whatever
// encoding it has. Both properties are asked for at once, and the requests
// for many windows can all be sent before the first reply is taken.
#include <string>

#include <xcb/xcb.h>

namespace quendrix::linuxqt {

class X11Connection;

struct TitleRequest {
  xcb_get_property_cookie_t netName;
  xcb_get_property_cookie_t wmName;
};

TitleRequest RequestTitle(X11Connection& x, xcb_window_t window);
// The title as UTF-8 up to its first zero byte; empty for a window without
// title or one that has gone.
std::string TakeTitle(X11Connection& x, TitleRequest request);
// For a request whose answer is no longer wanted.
void DiscardTitle(X11Connection& x, TitleRequest request);

}  // namespace quendrix::linuxqt
