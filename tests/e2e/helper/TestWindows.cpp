/*
 * Runs the windows command. It parses the window requests, registers one window class and starts
 * one detached thread per window; each thread creates its window and pumps that window's messages.
 * The window procedure logs size, activation, close and destroy events to the shared log. It also
 * drives the rename and retitle timers from the request stored in the window's user data, and it
 * sleeps when the hang message arrives. Each window that is destroyed or fails to open lowers the
 * shared count; the main thread waits for zero or for the hold time, then logs exit and ends the
 * process.
 */
#include "TestWindows.h"

#include "EventLog.h"
#include "Text.h"

#include <chrono>
#include <condition_variable>
#include <thread>
#include <windows.h>

namespace {

const wchar_t* const kClassName = L"QxwinTestWindow";
// Posted to a window that is to hang: its thread then stops pumping messages,
// which is what makes the system call it hung after a few seconds.
const UINT kHangNow = WM_APP + 7;

// Renamed: opens under kPlainTitle and takes its title retitleMs after it
// was shown. Retitling: changes its title back and forth every retitleMs.
enum class Kind { Normal, Minimized, Hung, Renamed, Retitling };

const char* const kPlainTitle = "window to be renamed";
const UINT_PTR kRenameTimer = 1;
const UINT_PTR kRetitleTimer = 2;

struct WindowRequest {
    Kind kind;
    std::string title;
    UINT retitleMs = 0;
    bool starred = false;
};

// Every window thread reaches this state through the global pointer. openWindows is guarded by
// lock, and changed wakes the main thread when the count drops.
struct Shared {
    EventLog log;
    DWORD holdMs;
    std::mutex lock;
    std::condition_variable changed;
    int openWindows = 0;

    Shared(const std::string& logPath, DWORD hold) : log(logPath), holdMs(hold) {}
};

Shared* shared = nullptr;

std::string titleOf(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return utf8(title);
}

void logEvent(const char* event, HWND window)
{
    shared->log.write(event, window, titleOf(window));
}

void logSize(HWND window, WPARAM how)
{
    switch (how) {
    case SIZE_MAXIMIZED: logEvent("maximized", window); break;
    case SIZE_MINIMIZED: logEvent("minimized", window); break;
    case SIZE_RESTORED: logEvent("restored", window); break;
    default: break;
    }
}

void windowGone()
{
    {
        const std::lock_guard<std::mutex> guard(shared->lock);
        // The count drops under the lock, and the notify comes after the lock is released, so the
        // woken waiter can check its predicate at once.
        --shared->openWindows;
    }
    shared->changed.notify_all();
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        logSize(window, wParam);
        break;
    case WM_ACTIVATE:
        logEvent(LOWORD(wParam) == WA_INACTIVE ? "deactivated" : "activated", window);
        break;
    case WM_CLOSE:
        // Logged before destroying, so the log shows close and then destroyed.
        logEvent("close", window);
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        logEvent("destroyed", window);
        // Each thread owns one window, so quitting its loop ends that thread.
        PostQuitMessage(0);
        windowGone();
        return 0;
    case WM_TIMER:
        // User data stays null until runWindow stores the request, so a timer message arriving
        // before then is ignored.
        if (auto* request = reinterpret_cast<WindowRequest*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            if (wParam == kRenameTimer) {
                // Killed first so the rename happens once; the retitle timer keeps running and
                // toggles a trailing " *" on each tick.
                KillTimer(window, kRenameTimer);
                SetWindowTextW(window, wide(request->title).c_str());
                logEvent("retitled", window);
            } else if (wParam == kRetitleTimer) {
                request->starred = !request->starred;
                SetWindowTextW(window, wide(request->title + (request->starred ? " *" : "")).c_str());
            }
        }
        return 0;
    case kHangNow:
        logEvent("hung", window);
        // Blocks this window's thread for the hold time, so this window stops answering while the
        // others go on.
        Sleep(shared->holdMs);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerWindowClass()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
}

// Each window gets a thread and a message loop of its own, so a hung window
// stops only itself and the others keep answering.
void runWindow(WindowRequest request)
{
    const std::wstring title = wide(request.kind == Kind::Renamed ? kPlainTitle : request.title);
    HWND window = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        // A window that could not be created still counts as gone; otherwise the main thread would
        // wait out the whole hold time.
        shared->log.write("failed", nullptr, request.title);
        windowGone();
        return;
    }
    ShowWindow(window, request.kind == Kind::Minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    logEvent("created", window);
    if (request.kind == Kind::Hung) {
        // Posted rather than sent, so the hang starts only once the loop below runs, after
        // "created" is logged.
        PostMessageW(window, kHangNow, 0, 0);
    }
    // request is this thread's own copy and lives until the loop ends, which covers every timer
    // tick the window can get.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&request));
    if (request.kind == Kind::Renamed) {
        SetTimer(window, kRenameTimer, request.retitleMs, nullptr);
    } else if (request.kind == Kind::Retitling) {
        SetTimer(window, kRetitleTimer, request.retitleMs, nullptr);
    }
    MSG message;
    // GetMessageW returns 0 after PostQuitMessage and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::vector<WindowRequest> windowSpecs(Arguments& args)
{
    // One period, 300 ms unless given, is shared by every requested window.
    const UINT retitleMs = static_cast<UINT>(parseNumber(args.take("--retitle-ms").value_or("300")));
    std::vector<WindowRequest> requests;
    for (const auto& [option, kind] : {std::pair{"--normal", Kind::Normal},
                                       std::pair{"--minimized", Kind::Minimized},
                                       std::pair{"--hung", Kind::Hung},
                                       std::pair{"--renamed", Kind::Renamed},
                                       std::pair{"--retitling", Kind::Retitling}}) {
        // Each option may repeat, one window per title. Requests come out grouped by kind in this
        // list's order: "--hung A --normal B" gives B, then A.
        for (auto& title : args.takeAll(option)) {
            requests.push_back({kind, std::move(title), retitleMs});
        }
    }
    if (requests.empty()) {
        throw UsageError("windows: give at least one --normal, --minimized, --hung, --renamed or --retitling title");
    }
    return requests;
}

} // namespace

int runTestWindows(Arguments& args)
{
    const std::string logPath = args.take("--log").value_or("");
    // The hold time, 60000 ms by default, bounds both a hung window's sleep and the main thread's
    // wait.
    const DWORD holdMs = static_cast<DWORD>(parseNumber(args.take("--hold").value_or("60000")));
    const std::vector<WindowRequest> requests = windowSpecs(args);
    args.expectNothingLeft();

    Shared state(logPath, holdMs);
    shared = &state;
    registerWindowClass();
    // Set before any thread starts, so a window that fails early cannot take the count below the
    // real number of open windows.
    state.openWindows = static_cast<int>(requests.size());
    for (const WindowRequest& request : requests) {
        std::thread(runWindow, request).detach();
    }
    // Ends when every window was closed or the hold time is up. A hung
    // thread may still sleep and write to the log: ExitProcess ends it
    // without running destructors under its feet.
    std::unique_lock<std::mutex> guard(state.lock);
    state.changed.wait_for(guard, std::chrono::milliseconds(holdMs),
                           [&state] { return state.openWindows == 0; });
    state.log.write("exit", nullptr, "");
    ExitProcess(0);
}
