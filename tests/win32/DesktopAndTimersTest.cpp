/*
 * Exercises the Win32 desktop and timer adapters against real windows and the system message
 * queue. Test windows come from a registered class whose procedure counts WM_CLOSE messages.
 * PumpFor dispatches queued messages for a set time, which is how posted close requests and timer
 * messages are delivered. The tests cover reading titles as UTF-8, enumeration, showing, closing,
 * the foreground lock timeout, not blocking on a hung window, and timers that fire only while
 * enabled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ui/Timer.h"
#include "win32/Handles.h"
#include "win32/Win32Desktop.h"
#include "win32/Win32Timers.h"

namespace quendrix::win32 {
namespace {

// Every window of the test class shares this counter, and nothing clears it, so a test resets it
// before counting.
int closeRequests = 0;

LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    ++closeRequests;
    // Returning without default handling keeps the window alive, so each test can still destroy it
    // itself.
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(const char* title) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = CountingProcedure;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  // Later calls fail to register because the class already exists. CreateWindowExA then uses the
  // class from the first registration, which has the same procedure.
  windowClass.lpszClassName = "QxTestWindow";
  ::RegisterClassA(&windowClass);
  return ::CreateWindowExA(0, "QxTestWindow", title, WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                           ::GetModuleHandleA(nullptr), nullptr);
}

// Polls instead of blocking in GetMessage, so it returns on time even when no message arrives. The
// short sleep keeps the loop from spinning.
void PumpFor(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  MSG message;
  while (std::chrono::steady_clock::now() < end) {
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
    ::Sleep(5);
  }
}

class Finder : public WindowVisitor {
 public:
  explicit Finder(WindowHandle wanted) : wanted_(wanted) {}
  // Always returns true so the whole list is walked, and once found is set it stays set.
  bool Visit(WindowHandle window) override {
    found = found || window == wanted_;
    return true;
  }
  bool found = false;

 private:
  WindowHandle wanted_;
};

// The watcher keeps 254 UTF-16 units of a title; what the desktop reads, 255
// units, lets it do so without cutting a character of two units in half: a
// pair that the system's own limit splits comes as U+FFFD in unit 255.
TEST(Win32DesktopTest, ReadsTitlesInAnyScriptAsUtf8) {
  struct Row {
    std::wstring set;
    std::string read;
  };
  // Row two ends with a surrogate pair in units 254 and 255 and reads back whole. Row three moves
  // the pair to units 255 and 256, so it is cut. Row four shows a plain title stopping at 255
  // units.
  const Row rows[] = {
      {L"\x0420\x0435\x043A\x043B\x0430\x043C\x0430 \x65B0\x95FB \xD83D\xDE00", "Реклама 新闻 😀"},
      {std::wstring(253, L'a') + L"\xD83D\xDE00", std::string(253, 'a') + "😀"},
      {std::wstring(254, L'a') + L"\xD83D\xDE00", std::string(254, 'a') + "\uFFFD"},
      {std::wstring(300, L'a'), std::string(255, 'a')},
  };
  // A window of the wide kind keeps its title in UTF-16, as the system does.
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"QxWideTestWindow";
  ::RegisterClassW(&windowClass);
  // Created with an empty title, which each row then replaces.
  const HWND hwnd = ::CreateWindowExW(0, L"QxWideTestWindow", L"", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                                      nullptr, ::GetModuleHandleW(nullptr), nullptr);
  Win32Desktop desktop;
  for (const Row& row : rows) {
    ::SetWindowTextW(hwnd, row.set.c_str());
    std::string title;
    desktop.GetWindowText(ToHandle(hwnd), title);
    EXPECT_EQ(title, row.read);
  }
  ::DestroyWindow(hwnd);
}

TEST(Win32DesktopTest, ReadsActsOnAndForgetsAWindow) {
  Win32Desktop desktop;
  const HWND hwnd = MakeWindow("Quendrix desktop test");
  const WindowHandle window = ToHandle(hwnd);
  ::ShowWindow(hwnd, SW_SHOW);

  Finder finder(window);
  desktop.EnumWindows(finder);
  EXPECT_TRUE(finder.found);

  std::string title;
  desktop.GetWindowText(window, title);
  EXPECT_EQ(title, "Quendrix desktop test");
  // The window was created on this thread, so this thread owns it.
  EXPECT_EQ(desktop.GetWindowThreadId(window), ::GetCurrentThreadId());

  desktop.ShowWindow(window, ShowCommand::Minimize);
  EXPECT_TRUE(desktop.IsIconic(window));
  desktop.ShowWindow(window, ShowCommand::Restore);
  EXPECT_FALSE(desktop.IsIconic(window));
  desktop.ShowWindow(window, ShowCommand::Maximize);
  EXPECT_TRUE(::IsZoomed(hwnd));

  closeRequests = 0;
  desktop.PostCloseRequest(window);
  EXPECT_EQ(closeRequests, 0) << "a close request is queued, not sent";
  // Pumping delivers the queued WM_CLOSE to CountingProcedure.
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(closeRequests, 1);

  ::DestroyWindow(hwnd);
  // Once the window is destroyed, the handle no longer names a window, and zero is never one.
  EXPECT_FALSE(desktop.IsWindow(window));
  EXPECT_FALSE(desktop.IsWindow(0));
}

// This setting is system-wide, so the original value is read first and written back at the end.
// The variable now starts at 1, so a read that leaves it untouched cannot pass as 0.
TEST(Win32DesktopTest, ForegroundLockTimeoutReadsBackWhatWasSet) {
  Win32Desktop desktop;
  std::uint32_t saved = 0;
  ASSERT_TRUE(desktop.GetForegroundLockTimeout(saved));
  desktop.SetForegroundLockTimeout(0);
  std::uint32_t now = 1;
  ASSERT_TRUE(desktop.GetForegroundLockTimeout(now));
  EXPECT_EQ(now, 0u);
  desktop.SetForegroundLockTimeout(saved);
  ASSERT_TRUE(desktop.GetForegroundLockTimeout(now));
  EXPECT_EQ(now, saved);
}

// A thread that stops reading its messages: neither showing its window nor
// joining its input may wait for it.
TEST(Win32DesktopTest, AHungWindowIsNeverWaitedFor) {
  HWND hung = nullptr;
  const HANDLE created = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const HANDLE release = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The owner thread creates the window, then blocks on an event without reading messages, until
  // the system treats its window as hung.
  std::thread owner([&] {
    hung = MakeWindow("Quendrix hung test");
    ::ShowWindow(hung, SW_SHOW);
    ::SetEvent(created);
    ::WaitForSingleObject(release, 20000);  // not reading messages meanwhile
    ::DestroyWindow(hung);
  });
  ::WaitForSingleObject(created, 5000);
  // Waits up to a hundred 100 ms polls for the system's own verdict before timing anything.
  for (int i = 0; i < 100 && !::IsHungAppWindow(hung); ++i) ::Sleep(100);
  ASSERT_TRUE(::IsHungAppWindow(hung)) << "the system does not report the window as hung";

  Win32Desktop desktop;
  const WindowHandle window = ToHandle(hung);
  const std::uint32_t thread = desktop.GetWindowThreadId(window);
  const auto start = std::chrono::steady_clock::now();
  // Joining input with the hung thread must be refused, and together with the minimize it must
  // finish within two seconds.
  EXPECT_FALSE(desktop.AttachThreadInput(thread, ::GetCurrentThreadId(), true));
  desktop.ShowWindow(window, ShowCommand::Minimize);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  ::SetEvent(release);
  owner.join();
  ::CloseHandle(created);
  ::CloseHandle(release);
}

TEST(Win32TimersTest, AnArmedTimerFiresUntilDisarmed) {
  WindowContext context(::GetModuleHandleA(nullptr));
  Win32Timers timers(context);
  Timer timer(timers);
  int ticks = 0;
  timer.OnTimer = [&ticks] { ++ticks; };
  timer.SetInterval(20);
  timer.SetEnabled(true);
  PumpFor(std::chrono::milliseconds(300));
  // Ticks arrive only as PumpFor dispatches timer messages, so at least two within 300 ms of
  // pumping shows the timer repeats.
  EXPECT_GE(ticks, 2);
  timer.SetEnabled(false);
  // After disabling, further pumping must add no ticks.
  const int ticksWhenStopped = ticks;
  PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(ticks, ticksWhenStopped);
}

TEST(Win32TimersTest, TwoTimersFireEachTheirOwnHandler) {
  WindowContext context(::GetModuleHandleA(nullptr));
  Win32Timers timers(context);
  Timer fast(timers);
  Timer never(timers);
  int fastTicks = 0;
  int neverTicks = 0;
  fast.OnTimer = [&fastTicks] { ++fastTicks; };
  never.OnTimer = [&neverTicks] { ++neverTicks; };
  fast.SetInterval(20);
  // This interval cannot elapse during the pumping, so a tick on never would mean fast's timer
  // messages reached the wrong handler.
  never.SetInterval(60000);
  fast.SetEnabled(true);
  never.SetEnabled(true);
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_GE(fastTicks, 2);
  EXPECT_EQ(neverTicks, 0);
}

}  // namespace
}  // namespace quendrix::win32
