/*
 * Tests ToplevelList, which tracks foreign-toplevel protocol objects under WindowHandle numbers.
 * Add hands out a handle; title and state events are staged and take effect only at Done, and a
 * toplevel is found, listed or active only after its first Done. Handles come from a counter that
 * starts at kFirstHandle, wraps after 0xFFFFFFFF, skips values still in use, and gives a removed
 * toplevel's handle to no later Add in the test. WaylandDesktop pointed at a socket that cannot
 * exist must report no window access and treat every call as a no-op.
 */
#include <string>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "wayland/ToplevelList.h"
#include "wayland/WaylandDesktop.h"

namespace quendrix::wayland {
namespace {

// Stand-ins for protocol objects: the list only keeps and compares them.
zwlr_foreign_toplevel_handle_v1* Proxy(int n) {
  // Each n gives the address of a different byte of one static array, so n must stay below 8; the
  // bytes are never read.
  static char objects[8];
  return reinterpret_cast<zwlr_foreign_toplevel_handle_v1*>(&objects[n]);
}

// SetStates takes raw protocol values, so the enum members are turned into the uint32 values the
// events carry.
constexpr auto kMaximized = static_cast<std::uint32_t>(ToplevelState::Maximized);
constexpr auto kMinimized = static_cast<std::uint32_t>(ToplevelState::Minimized);
constexpr auto kActivated = static_cast<std::uint32_t>(ToplevelState::Activated);
constexpr auto kFullscreen = static_cast<std::uint32_t>(ToplevelState::Fullscreen);

TEST(ToplevelList, PropertiesTakeEffectAtDoneAndAToplevelIsListedFromItsFirstDone) {
  ToplevelList list;
  const WindowHandle window = list.Add(Proxy(0));
  list.SetTitle(window, "advert");
  const std::uint32_t states[] = {kMinimized, kActivated};
  list.SetStates(window, states, 2);
  // Before the first Done the staged title and states are invisible: not found, not listed, not
  // active.
  EXPECT_EQ(list.Find(window), nullptr);
  EXPECT_TRUE(list.Listed().empty());
  EXPECT_EQ(list.Active(), 0u);

  list.Done(window);
  ASSERT_NE(list.Find(window), nullptr);
  EXPECT_EQ(list.Find(window)->current.title, "advert");
  EXPECT_TRUE(list.Find(window)->current.minimized);
  // The activated state, now current, makes this toplevel the active one.
  EXPECT_EQ(list.Active(), window);

  list.SetTitle(window, "renamed");
  // A title staged after the first Done leaves the current one in place until the next Done.
  EXPECT_EQ(list.Find(window)->current.title, "advert");
  list.Done(window);
  EXPECT_EQ(list.Find(window)->current.title, "renamed");
}

TEST(ToplevelList, EachStateEventReplacesTheStatesBefore) {
  struct Case {
    std::vector<std::uint32_t> states;
    bool maximized, minimized, activated;
  };
  const Case cases[] = {
      {{kMaximized}, true, false, false},
      {{kMinimized}, false, true, false},
      {{kActivated, kMaximized}, true, false, true},
      {{kFullscreen, 77}, false, false, false},  // fullscreen and unknown values mean nothing here
      {{}, false, false, false},
  };
  ToplevelList list;
  const WindowHandle window = list.Add(Proxy(0));
  const std::uint32_t all[] = {kMaximized, kMinimized, kActivated};
  for (const Case& c : cases) {
    // Setting all three states first proves that each case's event replaces them rather than
    // adding to them.
    list.SetStates(window, all, 3);
    list.SetStates(window, c.states.data(), c.states.size());
    list.Done(window);
    const ToplevelProperties& now = list.Find(window)->current;
    EXPECT_EQ(now.maximized, c.maximized) << c.states.size();
    EXPECT_EQ(now.minimized, c.minimized) << c.states.size();
    EXPECT_EQ(now.activated, c.activated) << c.states.size();
  }
}

TEST(ToplevelList, HandlesAreStableAndAClosedToplevelsHandleIsNotGivenOutAgain) {
  ToplevelList list;
  const WindowHandle first = list.Add(Proxy(0));
  const WindowHandle second = list.Add(Proxy(1));
  list.Done(first);
  list.Done(second);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  // HandleOf maps a protocol object back to the handle Add gave it.
  EXPECT_EQ(list.HandleOf(Proxy(1)), second);
  // Listed gives the handles in the order they were added.
  EXPECT_EQ(list.Listed(), (std::vector<WindowHandle>{first, second}));

  list.Remove(first);
  EXPECT_EQ(list.Find(first), nullptr);
  // After Remove, the object maps to 0, the value used for "no toplevel".
  EXPECT_EQ(list.HandleOf(Proxy(0)), 0u);
  const WindowHandle third = list.Add(Proxy(0));
  // Adding the same protocol object again yields a fresh handle, never the removed one.
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(list.Find(second)->proxy, Proxy(1));
}

TEST(ToplevelList, TheCounterGoingRoundSkipsTheSmallNumbersAndHandlesInUse) {
  ToplevelList list;
  EXPECT_EQ(list.Add(Proxy(0)), ToplevelList::kFirstHandle);
  // Moves the counter to its top value so the next Add wraps it.
  list.SetNextHandle(0xFFFFFFFF);
  EXPECT_EQ(list.Add(Proxy(1)), 0xFFFFFFFFu);
  // After 0xFFFFFFFF the counter goes past 0 and the numbers below kFirstHandle, finds
  // kFirstHandle still held by the first toplevel, and settles on kFirstHandle + 1.
  EXPECT_EQ(list.Add(Proxy(2)), ToplevelList::kFirstHandle + 1);
}

TEST(WaylandDesktop, WithoutACompositorItOffersNothingAndEveryCallIsHarmless) {
  const char* saved = std::getenv("WAYLAND_DISPLAY");
  const std::string before = saved != nullptr ? saved : "";
  // A socket path in a directory that does not exist, so the connection to a compositor must fail.
  setenv("WAYLAND_DISPLAY", "/nonexistent/quendrix-test-socket", 1);
  {
    WaylandDesktop desktop;
    EXPECT_FALSE(desktop.Available());
    EXPECT_EQ(desktop.Reach(), DesktopReach::NoWindowAccess);
    EXPECT_EQ(desktop.EventDescriptor(), -1);
    EXPECT_FALSE(desktop.DispatchEvents());
    struct Counter : WindowVisitor {
      int seen = 0;
      // The visitor always asks to go on, so a count of 0 means no window was offered at all.
      bool Visit(WindowHandle) override { return ++seen != 0; }
    } counter;
    desktop.EnumWindows(counter);
    EXPECT_EQ(counter.seen, 0);
    // Starts non-empty to show GetWindowText clears the title rather than leaving it.
    std::string title = "x";
    desktop.GetWindowText(1, title);
    EXPECT_EQ(title, "");
    EXPECT_FALSE(desktop.IsWindow(1));
    desktop.ShowWindow(1, ShowCommand::Maximize);
    desktop.PostCloseRequest(1);
    desktop.SetForegroundWindow(1);
    EXPECT_EQ(desktop.GetForegroundWindow(), 0u);
  }
  // Restores the caller's WAYLAND_DISPLAY, or removes it if it was unset, so later tests see the
  // old environment.
  if (saved != nullptr)
    setenv("WAYLAND_DISPLAY", before.c_str(), 1);
  else
    unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
}  // namespace quendrix::wayland
