/*
 * Reads a window's title over xcb in two steps: RequestTitle sends the EWMH _NET_WM_NAME query and
 * the ICCCM WM_NAME query together and returns both cookies, and TakeTitle later waits for both
 * replies. The UTF-8 name wins, and WM_NAME is decoded through the connection only when it gives
 * nothing. DiscardTitle drops both replies of a request that will not be taken.
 */
#include "linux/X11Titles.h"

#include <xcb/xcb_icccm.h>

#include <cstdlib>

#include "linux/X11Connection.h"

namespace quendrix::linuxqt {

TitleRequest RequestTitle(X11Connection& x, xcb_window_t window) {
  return {xcb_ewmh_get_wm_name(&x.Ewmh(), window), xcb_icccm_get_wm_name(x.Xcb(), window)};
}

std::string TakeTitle(X11Connection& x, TitleRequest request) {
  std::string title;
  xcb_generic_error_t* error = nullptr;
  xcb_ewmh_get_utf8_strings_reply_t utf8;
  // Both replies are always collected, even once the first has given a title, so neither is left
  // queued on the connection; the error of each is freed whether or not it was set.
  if (xcb_ewmh_get_wm_name_reply(&x.Ewmh(), request.netName, &utf8, &error)) {
    title.assign(utf8.strings, utf8.strings_len);
    xcb_ewmh_get_utf8_strings_reply_wipe(&utf8);
  }
  std::free(error);
  error = nullptr;
  xcb_icccm_get_text_property_reply_t text;
  if (xcb_icccm_get_wm_name_reply(x.Xcb(), request.wmName, &text, &error)) {
    if (title.empty()) title = x.DecodeText(text.encoding, text.format, text.name, text.name_len);
    xcb_icccm_get_text_property_reply_wipe(&text);
  }
  std::free(error);
  // A property holding several zero-separated strings, such as "Edit\0x", yields only "Edit".
  return title.substr(0, title.find('\0'));
}

void DiscardTitle(X11Connection& x, TitleRequest request) {
  xcb_discard_reply(x.Xcb(), request.netName.sequence);
  xcb_discard_reply(x.Xcb(), request.wmName.sequence);
}

}  // namespace quendrix::linuxqt
