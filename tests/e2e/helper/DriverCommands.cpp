/*
 * Runs the helper's window commands against other programs' windows. runDriverCommand looks the
 * command up by name and builds the window filter from the arguments. It then calls the handler.
 * Each handler takes its own options and positional words and rejects any leftovers. All but list
 * and wait then act on the first matching window. The exit code is 0 or 1, and a bad command line
 * is thrown as a UsageError. Messages are either posted, or sent with a timeout that also gives up
 * on a hung target.
 */
#include "DriverCommands.h"

#include "Text.h"
#include "WindowFinder.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// Success: for example, the window was found, the message was answered or the wait condition was
// met.
const int kFound = 0;
// Any failure: no matching window, an unanswered or rejected message, a list-box error or an
// expired wait.
const int kNotFound = 1;

HWND firstWindow(const WindowFilter& filter)
{
    const auto windows = findWindows(filter);
    // The first window in the order findWindows returns.
    return windows.empty() ? nullptr : windows.front();
}

int withFirstWindow(const WindowFilter& filter, const std::function<int(HWND)>& action)
{
    HWND window = firstWindow(filter);
    if (!window) {
        std::fprintf(stderr, "qxwin: no matching window\n");
        return kNotFound;
    }
    return action(window);
}

// Sending to another program's window could block for ever when it does not
// answer; a hung target must show up as a failure, not as a stuck test.
int sendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs)
{
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG gives up at once on a target the system sees as hung. Otherwise the call
    // waits up to timeoutMs.
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs, &result)) {
        std::fprintf(stderr, "qxwin: message 0x%x not answered (error %lu)\n", message, GetLastError());
        return kNotFound;
    }
    // The message's result goes to stdout, so the test can read it.
    std::printf("%lld\n", static_cast<long long>(result));
    return kFound;
}

UINT timeoutOption(Arguments& args)
{
    // 5000 ms when no --timeout is given.
    return static_cast<UINT>(parseNumber(args.take("--timeout").value_or("5000")));
}

int list(const WindowFilter& filter, Arguments& args)
{
    args.expectNothingLeft();
    for (HWND window : findWindows(filter)) {
        // One tab-separated line per window: handle, class, visibility as 0 or 1, and title.
        std::printf("%p\t%s\t%d\t%s\n", static_cast<void*>(window), classOf(window).c_str(),
                    IsWindowVisible(window) ? 1 : 0, textOf(window).c_str());
    }
    return kFound;
}

int state(const WindowFilter& filter, Arguments& args)
{
    args.expectNothingLeft();
    return withFirstWindow(filter, [](HWND window) {
        RECT outer = {};
        RECT client = {};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        // The client rectangle's origin is always 0,0, so its right and bottom are the client
        // width and height.
        std::printf("handle=%p\nvisible=%d\niconic=%d\nzoomed=%d\nhung=%d\nforeground=%d\n"
                    "window=%ld,%ld,%ld,%ld\nclient=%ld,%ld\ntitle=%s\n",
                    static_cast<void*>(window), IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0,
                    IsZoomed(window) ? 1 : 0, IsHungAppWindow(window) ? 1 : 0,
                    GetForegroundWindow() == window ? 1 : 0, outer.left, outer.top, outer.right, outer.bottom,
                    client.right, client.bottom, textOf(window).c_str());
        return kFound;
    });
}

int wait(const WindowFilter& filter, Arguments& args)
{
    const ULONGLONG timeoutMs = static_cast<ULONGLONG>(timeoutOption(args));
    const bool untilGone = args.takeFlag("--gone");
    args.expectNothingLeft();
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    // Without --gone this waits until some window matches, and with it until none does. It polls
    // every 50 ms. The deadline is checked only after a failed check, so the condition is tested
    // at least once even with a timeout of 0.
    while (findWindows(filter).empty() != untilGone) {
        if (GetTickCount64() >= deadline) {
            return kNotFound;
        }
        Sleep(50);
    }
    return kFound;
}

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

Message messageFrom(Arguments& args)
{
    // Three positional numbers in order: message, wParam and lParam; for example, "post 0x10 0 0".
    const auto id = static_cast<UINT>(parseNumber(args.takePositional("message")));
    const auto wParam = static_cast<WPARAM>(parseNumber(args.takePositional("wParam")));
    const auto lParam = static_cast<LPARAM>(parseNumber(args.takePositional("lParam")));
    return {id, wParam, lParam};
}

int post(const WindowFilter& filter, Arguments& args)
{
    const Message message = messageFrom(args);
    args.expectNothingLeft();
    return withFirstWindow(filter, [&message](HWND window) {
        // Posting returns at once, so the window's answer is never seen.
        return PostMessageW(window, message.id, message.wParam, message.lParam) ? kFound : kNotFound;
    });
}

int send(const WindowFilter& filter, Arguments& args)
{
    // The timeout is taken before the positional words, so its value is not read as the message
    // id.
    const UINT timeoutMs = timeoutOption(args);
    const Message message = messageFrom(args);
    args.expectNothingLeft();
    return withFirstWindow(filter, [&message, timeoutMs](HWND window) {
        return sendWithTimeout(window, message.id, message.wParam, message.lParam, timeoutMs);
    });
}

int setText(const WindowFilter& filter, Arguments& args)
{
    const std::wstring text = wide(args.takePositional("text"));
    args.expectNothingLeft();
    return withFirstWindow(filter, [&text](HWND window) {
        // The system carries WM_SETTEXT's string into the target's process. The timeout is fixed
        // at 5000 ms.
        return sendWithTimeout(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), 5000);
    });
}

int getText(const WindowFilter& filter, Arguments& args)
{
    args.expectNothingLeft();
    return withFirstWindow(filter, [](HWND window) {
        // Holds at most 1023 characters plus the terminating zero, so a longer text is cut.
        wchar_t text[1024] = {};
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                                 SMTO_ABORTIFHUNG, 5000, &length)) {
            return kNotFound;
        }
        std::printf("%s\n", utf8(text).c_str());
        return kFound;
    });
}

// Posted, because the click may open a modal window or message box whose
// loop would keep a sent message from returning.
int click(const WindowFilter& filter, Arguments& args)
{
    args.expectNothingLeft();
    return withFirstWindow(filter, [](HWND window) {
        return PostMessageW(window, BM_CLICK, 0, 0) ? kFound : kNotFound;
    });
}

// A list box tells its parent about a selection only when the user makes
// it, so the notification is sent on the user's behalf.
int select(const WindowFilter& filter, Arguments& args)
{
    const auto index = static_cast<WPARAM>(parseNumber(args.takePositional("index")));
    args.expectNothingLeft();
    return withFirstWindow(filter, [index](HWND listBox) {
        DWORD_PTR result = 0;
        // LB_ERR from LB_SETCURSEL means the index is out of range.
        if (!SendMessageTimeoutW(listBox, LB_SETCURSEL, index, 0, SMTO_ABORTIFHUNG, 5000, &result)
            || static_cast<LRESULT>(result) == LB_ERR) {
            return kNotFound;
        }
        // Built as the list box would build it: the control id in the low word, LBN_SELCHANGE in
        // the high word, and the list box's own handle as lParam.
        const WPARAM notification = MAKEWPARAM(GetDlgCtrlID(listBox), LBN_SELCHANGE);
        return PostMessageW(GetParent(listBox), WM_COMMAND, notification, reinterpret_cast<LPARAM>(listBox))
                   ? kFound : kNotFound;
    });
}

// One line per row, so a test sees the list as the user does, in order.
int items(const WindowFilter& filter, Arguments& args)
{
    args.expectNothingLeft();
    return withFirstWindow(filter, [](HWND listBox) {
        DWORD_PTR count = 0;
        if (!SendMessageTimeoutW(listBox, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count)
            || static_cast<LRESULT>(count) == LB_ERR) {
            return kNotFound;
        }
        for (WPARAM row = 0; row < count; ++row) {
            DWORD_PTR length = 0;
            if (!SendMessageTimeoutW(listBox, LB_GETTEXTLEN, row, 0, SMTO_ABORTIFHUNG, 5000, &length)
                || static_cast<LRESULT>(length) == LB_ERR) {
                return kNotFound;
            }
            // One more than the length, for the terminating zero that LB_GETTEXT writes.
            std::wstring text(length + 1, L'\0');
            DWORD_PTR copied = 0;
            if (!SendMessageTimeoutW(listBox, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()),
                                     SMTO_ABORTIFHUNG, 5000, &copied)
                || static_cast<LRESULT>(copied) == LB_ERR) {
                return kNotFound;
            }
            // Trimmed to the copied length, which drops the terminating zero before the
            // conversion.
            text.resize(copied);
            std::printf("%s\n", utf8(text).c_str());
        }
        return kFound;
    });
}

int show(const WindowFilter& filter, Arguments& args)
{
    const int how = static_cast<int>(parseNumber(args.takePositional("show command")));
    args.expectNothingLeft();
    return withFirstWindow(filter, [how](HWND window) {
        // The async call does not wait on the target, so this always reports success once a window
        // was found. `how` is a numeric show command.
        ShowWindowAsync(window, how);
        return kFound;
    });
}

} // namespace

int runDriverCommand(const std::string& command, Arguments& args)
{
    using Command = int (*)(const WindowFilter&, Arguments&);
    // Built once. Command names must match exactly, in lower case.
    static const std::map<std::string, Command> commands = {
        {"list", list}, {"state", state}, {"wait", wait}, {"post", post}, {"send", send},
        {"settext", setText}, {"gettext", getText}, {"click", click}, {"select", select}, {"items", items},
        {"show", show},
    };
    const auto found = commands.find(command);
    if (found == commands.end()) {
        throw UsageError("unknown command " + command);
    }
    // The window options go first: what remains are the command's own
    // options and its positional words.
    const WindowFilter filter = WindowFilter::fromArguments(args);
    // The handler gets the filter and the words that are still left.
    return found->second(filter, args);
}
