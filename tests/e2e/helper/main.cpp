// qxwin: the end-to-end tests' own Windows program. It opens windows for
// Quendrix to act on and logs what happens to them, and it drives and
// inspects windows (Quendrix's included) from the outside.

#include "Arguments.h"
#include "DriverCommands.h"
#include "TestWindows.h"
#include "Text.h"

#include <cstdio>
#include <exception>

namespace {

const char* const kUsage =
    "usage: qxwin windows [--log FILE] [--hold MS] [--retitle-ms MS]\n"
    "                     (--normal|--minimized|--hung|--renamed|--retitling) TITLE...\n"
    "       qxwin list|state|gettext|click|items WINDOW\n"
    "       qxwin wait [--timeout MS] [--gone] WINDOW\n"
    "       qxwin post MSG WPARAM LPARAM WINDOW\n"
    "       qxwin send [--timeout MS] MSG WPARAM LPARAM WINDOW\n"
    "       qxwin settext TEXT WINDOW | select INDEX WINDOW | show SW WINDOW\n"
    "WINDOW: [--class C] [--title T] [--title-part T] [--children] [--child-class C] [--child-id N] [--visible]\n";

int run(std::vector<std::string> words)
{
    const std::string command = words.front();
    Arguments args({words.begin() + 1, words.end()});
    return command == "windows" ? runTestWindows(args) : runDriverCommand(command, args);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.push_back(utf8(argv[i]));
    }
    try {
        return run(words);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "qxwin: %s\n%s", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qxwin: %s\n", error.what());
        return 3;
    }
}
