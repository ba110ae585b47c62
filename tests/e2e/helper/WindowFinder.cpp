/*
 * Turns command-line options into a WindowFilter and finds the windows it names. Top-level and
 * message-only windows are matched on class and title. If any child option was given, each match
 * is replaced by its matching descendants. Visibility is checked last, on whatever was collected.
 * Empty strings and a child id of -1 mean no condition.
 */
#include "WindowFinder.h"

#include "Text.h"

WindowFilter WindowFilter::fromArguments(Arguments& args)
{
    WindowFilter filter;
    filter.className = args.take("--class").value_or("");
    filter.title = args.take("--title").value_or("");
    filter.titlePart = args.take("--title-part").value_or("");
    filter.childClass = args.take("--child-class").value_or("");
    // Set only when given, so -1 stays the "any id" marker; any negative id given also matches
    // every child.
    if (auto id = args.take("--child-id")) {
        filter.childId = parseNumber(*id);
    }
    filter.children = args.takeFlag("--children");
    filter.visibleOnly = args.takeFlag("--visible");
    return filter;
}

std::string classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return utf8(name);
}

std::string textOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return utf8(text);
}

namespace {

bool topLevelMatches(const WindowFilter& filter, HWND window)
{
    // The title is read once and serves both title tests; the class is read only when a class is
    // asked for.
    const std::string title = textOf(window);
    return (filter.className.empty() || classOf(window) == filter.className)
        && (filter.title.empty() || title == filter.title)
        && (filter.titlePart.empty() || title.find(filter.titlePart) != std::string::npos);
}

bool wantsChildren(const WindowFilter& filter)
{
    // Any child option on its own switches to child mode, where a top-level match contributes only
    // its children and not itself.
    return filter.children || !filter.childClass.empty() || filter.childId >= 0;
}

bool childMatches(const WindowFilter& filter, HWND child)
{
    return (filter.childClass.empty() || classOf(child) == filter.childClass)
        && (filter.childId < 0 || GetDlgCtrlID(child) == filter.childId);
}

BOOL CALLBACK collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// EnumWindows leaves out message-only windows, and a tray icon's window is
// often one of them.
std::vector<HWND> topLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
        windows.push_back(window);
    }
    return windows;
}

std::vector<HWND> childrenOf(HWND parent)
{
    std::vector<HWND> children;
    // EnumChildWindows walks all descendants, not just the direct children.
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

} // namespace

std::vector<HWND> findWindows(const WindowFilter& filter)
{
    std::vector<HWND> found;
    for (HWND window : topLevelWindows()) {
        if (!topLevelMatches(filter, window)) {
            continue;
        }
        if (!wantsChildren(filter)) {
            found.push_back(window);
            continue;
        }
        for (HWND child : childrenOf(window)) {
            if (childMatches(filter, child)) {
                found.push_back(child);
            }
        }
    }
    // Applied after child expansion, so --visible tests the children when children are wanted.
    std::erase_if(found, [&filter](HWND window) { return filter.visibleOnly && !IsWindowVisible(window); });
    return found;
}
