// The Wayland end-to-end tests' own client: one xdg toplevel with a given
// title that logs, with a monotonic time stamp, what the compositor does to
// it: close requests and the states of each configure (maximized, activated,
// ...). A line "title TEXT" on standard input retitles it.
//
//   qx_waylandwindow --title TITLE --log FILE [--ignore-close]
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "xdg-shell-client-protocol.h"

namespace {

// Defaults used when a flag is absent; a flag given as the last argument, with no value after it,
// leaves its default in place.
struct Options {
  std::string title = "qx wayland window";
  std::string log = "/dev/stdout";
  bool ignoreClose = false;
};

// Walks argv from index 1; "--title" and "--log" take the next argument only when one exists,
// unknown arguments are skipped, and a repeated flag overrides the earlier one.
Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--title" && i + 1 < argc) options.title = argv[++i];
    else if (arg == "--log" && i + 1 < argc) options.log = argv[++i];
    else if (arg == "--ignore-close") options.ignoreClose = true;
  }
  return options;
}

// Seconds since an arbitrary monotonic origin, as a double: tv_sec 12 with tv_nsec 500000000 gives
// 12.5. Stamps can be compared with each other but are not wall-clock times.
double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// State shared by all listeners through their user-data pointer. width and height are the size of
// the buffer in use, 320x120 until a configure brings a positive size; the pending fields hold the
// last toplevel configure until the xdg_surface configure applies it.
struct Window {
  Options options;
  std::FILE* log = nullptr;
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  xdg_wm_base* wmBase = nullptr;
  wl_surface* surface = nullptr;
  xdg_surface* xdgSurface = nullptr;
  xdg_toplevel* toplevel = nullptr;
  wl_buffer* buffer = nullptr;
  int width = 320;
  int height = 120;
  // Zero, as the compositor may send, means the size is left to the client, so the current size is
  // kept.
  int pendingWidth = 0;
  int pendingHeight = 0;
  // Each state name is stored with a leading space so it can be appended directly after "configure
  // WxH".
  std::string pendingStates;
  // Set after the first buffered commit; it is only used to write "mapped" once.
  bool mapped = false;
  // Set by a close request unless --ignore-close is given; it ends the main loop.
  bool closed = false;

  // Writes the time with six decimals, then the line, and flushes each line so that a test reading
  // the file sees it while this process is still running.
  void Log(const std::string& line) const {
    std::fprintf(log, "%.6f %s\n", Now(), line.c_str());
    std::fflush(log);
  }
};

// Binds only the compositor, shm and xdg_wm_base globals, each at version 1, and ignores every
// other interface; if one of the three were announced twice, the later bind would replace the
// earlier pointer.
void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto& w = *static_cast<Window*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0)
    w.compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
  else if (std::strcmp(interface, wl_shm_interface.name) == 0)
    w.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
    w.wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry = {Global, GlobalRemove};

// Answers every ping at once, as xdg-shell expects of a client that is responsive.
void Ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBase = {Ping};

// Every configure attaches a freshly made buffer, so each one is destroyed as soon as the
// compositor releases it and old buffers do not pile up.
void ReleaseBuffer(void*, wl_buffer* buffer) { wl_buffer_destroy(buffer); }
const wl_buffer_listener kBuffer = {ReleaseBuffer};

// A white buffer of the window's size in a fresh memory file.
wl_buffer* WhiteBuffer(Window& w) {
  // Four bytes per XRGB8888 pixel: at 320x120 the stride is 1280 and the size 153600 bytes.
  const int stride = w.width * 4;
  const int size = stride * w.height;
  const int fd = memfd_create("qx-buffer", 0);
  // Returns null before any pool is made; the caller then attaches no buffer.
  if (fd < 0 || ftruncate(fd, size) != 0) return nullptr;
  void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // When mapping fails the buffer is still created, but it is not painted white.
  if (pixels != MAP_FAILED) {
    std::memset(pixels, 0xff, size);
    munmap(pixels, size);
  }
  // The buffer keeps its memory alive, so the pool and the descriptor can be given up right after
  // the buffer is created.
  wl_shm_pool* pool = wl_shm_create_pool(w.shm, fd, size);
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, w.width, w.height, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(buffer, &kBuffer, nullptr);
  return buffer;
}

// Ends each configure sequence: it acknowledges the serial, adopts the pending size when both
// parts are positive, logs the result, and commits a new white buffer of that size. The first such
// commit maps the toplevel.
void SurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
  auto& w = *static_cast<Window*>(data);
  xdg_surface_ack_configure(surface, serial);
  if (w.pendingWidth > 0 && w.pendingHeight > 0) {
    w.width = w.pendingWidth;
    w.height = w.pendingHeight;
  }
  // For example "configure 640x480 maximized activated", from a configure of 640x480 carrying the
  // states maximized and activated.
  w.Log("configure " + std::to_string(w.width) + "x" + std::to_string(w.height) + w.pendingStates);
  wl_surface_attach(w.surface, WhiteBuffer(w), 0, 0);
  wl_surface_damage(w.surface, 0, 0, w.width, w.height);
  wl_surface_commit(w.surface);
  // Logged after the commit, so "mapped" follows the first configure line.
  if (!w.mapped) w.Log("mapped");
  w.mapped = true;
}
const xdg_surface_listener kSurface = {SurfaceConfigure};

// Every value other than the four named states, including values this code does not know, is
// logged as "tiled".
const char* StateName(std::uint32_t state) {
  switch (state) {
    case XDG_TOPLEVEL_STATE_MAXIMIZED: return "maximized";
    case XDG_TOPLEVEL_STATE_FULLSCREEN: return "fullscreen";
    case XDG_TOPLEVEL_STATE_RESIZING: return "resizing";
    case XDG_TOPLEVEL_STATE_ACTIVATED: return "activated";
    default: return "tiled";
  }
}

// Only records the configure; the size and states take effect in SurfaceConfigure, which follows
// as the end of the same sequence. The array holds 32-bit values, so a size of 8 bytes gives two
// states.
void ToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array* states) {
  auto& w = *static_cast<Window*>(data);
  w.pendingWidth = width;
  w.pendingHeight = height;
  w.pendingStates.clear();
  const auto* state = static_cast<const std::uint32_t*>(states->data);
  for (std::size_t i = 0; i < states->size / sizeof *state; ++i) w.pendingStates += std::string(" ") + StateName(state[i]);
}

// The request is always logged; with --ignore-close the window stays up, so a test can see that a
// close was asked for and refused.
void ToplevelClose(void* data, xdg_toplevel*) {
  auto& w = *static_cast<Window*>(data);
  w.Log("close");
  if (!w.options.ignoreClose) w.closed = true;
}
// Sent only to clients that bind later versions than this one does.
void ConfigureBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void WmCapabilities(void*, xdg_toplevel*, wl_array*) {}
// The handlers must appear in the protocol's event order: configure, close, configure_bounds,
// wm_capabilities.
const xdg_toplevel_listener kToplevel = {ToplevelConfigure, ToplevelClose, ConfigureBounds, WmCapabilities};

// Takes "title TEXT" lines from standard input; false at its end.
bool ReadCommands(Window& w, std::string& pending) {
  // One read of at most 256 bytes per call. An incomplete line stays in pending until a later read
  // completes it.
  char chunk[256];
  const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
  // Zero at end of input, or a read error, makes the caller stop polling standard input.
  if (count <= 0) return false;
  pending.append(chunk, static_cast<std::size_t>(count));
  // Each pass erases the handled line and its newline: pending "title A\nti" handles "title A" and
  // keeps "ti".
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
    const std::string line = pending.substr(0, end);
    // A prefix test; every other line is ignored. substr(6) drops "title ", so "title Foo" sets
    // the title "Foo".
    if (line.rfind("title ", 0) == 0) {
      xdg_toplevel_set_title(w.toplevel, line.substr(6).c_str());
      wl_surface_commit(w.surface);
      w.Log("retitled " + line.substr(6));
    }
  }
  return true;
}

}  // namespace

// Exits with 2 when the log cannot be opened or no display is reachable, with 3 when a required
// global is missing, and with 0 after a close or a loop error.
int main(int argc, char** argv) {
  Window w;
  w.options = Parse(argc, argv);
  w.log = std::fopen(w.options.log.c_str(), "a");
  wl_display* display = wl_display_connect(nullptr);
  if (w.log == nullptr || display == nullptr) return 2;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistry, &w);
  // The roundtrip delivers the registry globals, so the binds have run before the check below.
  wl_display_roundtrip(display);
  if (w.compositor == nullptr || w.shm == nullptr || w.wmBase == nullptr) return 3;
  xdg_wm_base_add_listener(w.wmBase, &kWmBase, nullptr);

  w.surface = wl_compositor_create_surface(w.compositor);
  w.xdgSurface = xdg_wm_base_get_xdg_surface(w.wmBase, w.surface);
  xdg_surface_add_listener(w.xdgSurface, &kSurface, &w);
  w.toplevel = xdg_surface_get_toplevel(w.xdgSurface);
  xdg_toplevel_add_listener(w.toplevel, &kToplevel, &w);
  xdg_toplevel_set_title(w.toplevel, w.options.title.c_str());
  xdg_toplevel_set_app_id(w.toplevel, "qx_waylandwindow");
  // This first commit carries no buffer; it asks the compositor for the initial configure, and
  // SurfaceConfigure attaches the first buffer.
  wl_surface_commit(w.surface);
  w.Log("window");

  std::string commands;
  bool stdinOpen = true;
  while (!w.closed) {
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    // Sends the requests made by the handlers before this thread blocks in poll.
    wl_display_flush(display);
    // A descriptor of -1 makes poll skip standard input once it has ended; the timeout of -1 waits
    // without limit.
    pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
    // Every successful prepare_read must be followed by exactly one read_events or cancel_read,
    // including on this error path.
    if (poll(fds, 2, -1) < 0) {
      wl_display_cancel_read(display);
      break;
    }
    if (fds[0].revents & POLLIN) {
      if (wl_display_read_events(display) != 0) break;
    } else {
      wl_display_cancel_read(display);
    }
    // Runs the handlers for the events just read; ToplevelClose may set closed here.
    if (wl_display_dispatch_pending(display) < 0) break;
    // POLLHUP is included so that a closed pipe leads to a read of 0 and stdinOpen turns false.
    if (fds[1].revents & (POLLIN | POLLHUP)) stdinOpen = ReadCommands(w, commands);
  }
  wl_display_disconnect(display);
  return 0;
}
