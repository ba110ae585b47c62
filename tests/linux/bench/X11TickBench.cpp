// The X11 desktop's share of a check tick at scale: this program opens N
// top-level windows of its own, waits until the window manager manages them
// all, then times the enumeration with every title read, as a tick does it.
//
//   qx_x11_tick_bench --windows N [--ticks K]
//   qx_x11_tick_bench --windows N --ticks 0 --hold SECONDS   (opens and holds them)
//
// Run it on a display with a window manager (run_bench.py starts Xvfb and
// openbox); it prints one line of figures.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "linux/X11Desktop.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int windows = 500;
  int ticks = 20;
  int holdSeconds = 0;
};

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--windows") options.windows = std::atoi(argv[i + 1]);
    else if (arg == "--ticks") options.ticks = std::atoi(argv[i + 1]);
    else if (arg == "--hold") options.holdSeconds = std::atoi(argv[i + 1]);
  }
  return options;
}

unsigned long ManagedCount(Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
  if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1 << 20, False, XA_WINDOW, &type,
                         &format, &count, &after, &data) == Success && data != nullptr)
    XFree(data);
  return count;
}

void OpenWindows(Display* display, int count) {
  const int screen = DefaultScreen(display);
  for (int i = 0; i < count; ++i) {
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 10 + i % 400, 10 + i % 300, 200,
                                              80, 1, BlackPixel(display, screen), WhitePixel(display, screen));
    const std::string title = "bench window " + std::to_string(i);
    XStoreName(display, window, title.c_str());
    XMapWindow(display, window);
  }
  XFlush(display);
}

class TitleReader : public quendrix::WindowVisitor {
 public:
  explicit TitleReader(quendrix::Desktop& desktop) : desktop_(desktop) {}
  int visited = 0;
  bool Visit(quendrix::WindowHandle window) override {
    desktop_.GetWindowText(window, title_);
    if (!title_.empty()) ++visited;
    return true;
  }

 private:
  quendrix::Desktop& desktop_;
  std::string title_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  const unsigned long before = ManagedCount(display);
  OpenWindows(display, options.windows);
  const auto deadline = Clock::now() + std::chrono::seconds(300);
  while (ManagedCount(display) < before + static_cast<unsigned long>(options.windows) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

  if (options.ticks <= 0) {  // only holds the windows open, for others to measure
    std::this_thread::sleep_for(std::chrono::seconds(options.holdSeconds));
    XCloseDisplay(display);
    return 0;
  }
  quendrix::linuxqt::X11Desktop desktop;
  std::vector<double> ms;
  int visited = 0;
  for (int tick = 0; tick < options.ticks; ++tick) {
    TitleReader reader(desktop);
    const auto start = Clock::now();
    desktop.EnumWindows(reader);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    visited = reader.visited;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("windows %d, managed %lu, titled windows found %d: tick with titles min %.1f ms, median %.1f ms, max %.1f ms\n",
              options.windows, ManagedCount(display), visited, ms.front(), ms[ms.size() / 2], ms.back());
  XCloseDisplay(display);
  return visited >= options.windows ? 0 : 1;
}
