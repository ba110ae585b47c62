#pragma once

#include "Arguments.h"

#include <string>
#include <vector>
#include <windows.h>

// Which windows a driver command works on: top-level (and message-only)
// windows picked by class and title, optionally narrowed to their children.
struct WindowFilter {
    std::string className;
    std::string title;
    std::string titlePart;
    std::string childClass;
    long long childId = -1;
    bool children = false;
    bool visibleOnly = false;

    static WindowFilter fromArguments(Arguments& args);
};

std::vector<HWND> findWindows(const WindowFilter& filter);
std::string classOf(HWND window);
std::string textOf(HWND window);
