// The end-to-end tests' own X11 client: one top-level window with a given
// title that logs, with a monotonic time stamp, what the window manager and
// other programs do to it: close requests (WM_DELETE_WINDOW), focus, mapping,
// and its WM_STATE and _NET_WM_STATE.
//
//   qx_testwindow --title TITLE --log FILE [--unmapped] [--iconic] [--ignore-close]
//                 [--retitle MS NEW_TITLE] [--retitle-every MS]
//
// --retitle sets NEW_TITLE MS milliseconds after mapping and logs "retitled";
// --retitle-every changes the title every MS milliseconds, between TITLE and
// TITLE with " *" appended, without logging.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// A retitleMs or retitleEveryMs of -1 means that timer is off; the default log goes to standard
// output.
struct Options {
  std::string title = "qx test window";
  std::string log = "/dev/stdout";
  bool unmapped = false;
  bool iconic = false;
  bool ignoreClose = false;
  int retitleMs = -1;
  std::string newTitle;
  int retitleEveryMs = -1;
};

Options Parse(int argc, char** argv) {
  Options options;
  // An option missing its value is ignored, and so is any unknown argument.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--title" && i + 1 < argc) options.title = argv[++i];
    else if (arg == "--log" && i + 1 < argc) options.log = argv[++i];
    else if (arg == "--unmapped") options.unmapped = true;
    else if (arg == "--iconic") options.iconic = true;
    else if (arg == "--ignore-close") options.ignoreClose = true;
    else if (arg == "--retitle" && i + 2 < argc) {
      options.retitleMs = std::atoi(argv[++i]);
      options.newTitle = argv[++i];
    } else if (arg == "--retitle-every" && i + 1 < argc) options.retitleEveryMs = std::atoi(argv[++i]);
  }
  return options;
}

// Seconds on the monotonic clock as a double, used both for log time stamps and for the timer
// deadlines.
double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Log(std::FILE* log, const std::string& line) {
  std::fprintf(log, "%.6f %s\n", Now(), line.c_str());
  // Flushing each line lets a reader see it at once and keeps it even if the process is killed.
  std::fflush(log);
}

// Returns the names of up to 32 atoms in _NET_WM_STATE, each preceded by a space, ready to append
// to "netstate"; empty when the property is missing.
std::string NetWmState(Display* display, Window window, Atom netWmState) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string names;
  if (XGetWindowProperty(display, window, netWmState, 0, 32, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    // Xlib hands back format-32 property data as an array of longs, which is why the items can be
    // read as Atom values.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      char* name = XGetAtomName(display, atoms[i]);
      names += std::string(" ") + name;
      XFree(name);
    }
    XFree(data);
  }
  return names;
}

// Returns the first item of WM_STATE, or -1 when the property is missing or empty.
long WmState(Display* display, Window window, Atom wmState) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long state = -1;
  if (XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    if (count > 0) state = reinterpret_cast<const long*>(data)[0];
    XFree(data);
  }
  return state;
}

// Sets both the legacy WM_NAME and _NET_WM_NAME as UTF8_STRING so either kind of reader sees the
// new title, then flushes so the change goes out at once.
void SetTitle(Display* display, Window window, const std::string& title) {
  XStoreName(display, window, title.c_str());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  XFlush(display);
}

// Waits for the next event at most until `deadline` (a time of Now()); false
// when the deadline came first.
bool WaitForEvent(Display* display, double deadline) {
  // An event already queued is returned even when the deadline has passed, so events are never
  // starved by the timers.
  if (XPending(display) > 0) return true;
  // A negative deadline means no timer is set: report an event so XNextEvent blocks until one
  // comes.
  if (deadline < 0) return true;
  const double left = deadline - Now();
  if (left <= 0) return false;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  // The extra millisecond rounds the wait up, so poll does not wake just before the deadline; for
  // 0.4 ms left it waits 0 + 1 = 1 ms. poll's result is ignored, XPending decides.
  poll(&fd, 1, static_cast<int>(left * 1000) + 1);
  return XPending(display) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  // Append mode lets several test windows, or several runs, write to one log file.
  std::FILE* log = std::fopen(options.log.c_str(), "a");
  Display* display = XOpenDisplay(nullptr);
  // Exit status 2 means the log or the display could not be opened.
  if (log == nullptr || display == nullptr) return 2;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 40, 60, 320, 120, 1,
                                            BlackPixel(display, screen), WhitePixel(display, screen));
  const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom wmDelete = XInternAtom(display, "WM_DELETE_WINDOW", False);
  const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  // Registering WM_DELETE_WINDOW makes a close arrive as a ClientMessage this loop can log,
  // instead of the connection being cut.
  XSetWMProtocols(display, window, &wmDelete, 1);
  SetTitle(display, window, options.title);
  XClassHint classHint{const_cast<char*>("qx_testwindow"), const_cast<char*>("QxTestWindow")};
  XSetClassHint(display, window, &classHint);
  // Asks the window manager to map the window in the iconic state.
  if (options.iconic) {
    XWMHints hints{};
    hints.flags = StateHint;
    hints.initial_state = IconicState;
    XSetWMHints(display, window, &hints);
  }
  // Structure events bring map and unmap, focus events bring FocusIn, and property events bring
  // WM_STATE and _NET_WM_STATE changes.
  XSelectInput(display, window, StructureNotifyMask | FocusChangeMask | PropertyChangeMask);
  // The window id is logged first so a test can match this window to the one it sees on the
  // display.
  Log(log, "window " + std::to_string(window));
  // With --unmapped no MapNotify comes, so neither retitle timer ever starts.
  if (!options.unmapped) XMapWindow(display, window);
  XFlush(display);

  // retitleAt is the one-shot retitle time and nextChange the next periodic change, each -1 while
  // unset; retitleArmed keeps the one-shot from being set again when the window is mapped again.
  double retitleAt = -1;
  bool retitleArmed = false;
  double nextChange = -1;
  bool starred = false;
  for (;;) {
    // The deadline is the earlier of the two timers that are set, or -1 if neither is: with
    // retitleAt 5 and nextChange 3 it is 3, and with nextChange -1 it is 5.
    const double deadline = retitleAt >= 0 && (nextChange < 0 || retitleAt < nextChange) ? retitleAt : nextChange;
    if (!WaitForEvent(display, deadline)) {
      // Comparing with retitleAt tells which timer ran out.
      if (deadline == retitleAt) {
        SetTitle(display, window, options.newTitle);
        Log(log, "retitled");
        retitleAt = -1;
      } else {
        starred = !starred;
        SetTitle(display, window, options.title + (starred ? " *" : ""));
        // The next change is counted from the last planned one, not from now, so the period does
        // not drift.
        nextChange += options.retitleEveryMs / 1000.0;
      }
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case MapNotify:
        Log(log, "mapped");
        // The timers start at the first mapping, so their delays count from when the window became
        // visible.
        if (options.retitleMs >= 0 && !retitleArmed) {
          retitleAt = Now() + options.retitleMs / 1000.0;
          retitleArmed = true;
        }
        if (options.retitleEveryMs > 0 && nextChange < 0) nextChange = Now() + options.retitleEveryMs / 1000.0;
        break;
      case UnmapNotify: Log(log, "unmapped"); break;
      case FocusIn: Log(log, "focus"); break;
      case PropertyNotify:
        // Only the two state properties are logged; any other property change, such as the
        // window's own retitling, is passed over.
        if (event.xproperty.atom == netWmState) Log(log, "netstate" + NetWmState(display, window, netWmState));
        if (event.xproperty.atom == wmState) Log(log, "wmstate " + std::to_string(WmState(display, window, wmState)));
        break;
      case ClientMessage:
        // Only a WM_PROTOCOLS message carrying WM_DELETE_WINDOW counts as a close request.
        if (event.xclient.message_type == wmProtocols && static_cast<Atom>(event.xclient.data.l[0]) == wmDelete) {
          Log(log, "close");
          // With --ignore-close the request is only logged and the window stays open.
          if (!options.ignoreClose) {
            XCloseDisplay(display);
            return 0;
          }
        }
        break;
      default: break;
    }
  }
}
