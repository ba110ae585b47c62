/*
 * Writes timestamped event lines to a file, or to standard output when the path is empty. A mutex
 * keeps lines from several threads apart, and the destructor closes only a file it opened itself.
 */
#include "EventLog.h"

#include "Text.h"

#include <stdexcept>

EventLog::EventLog(const std::string& path)
    : out_(path.empty() ? stdout : _wfopen(wide(path).c_str(), L"a")),
      startMs_(GetTickCount64())
{
    if (!out_) {
        throw std::runtime_error("cannot open log file " + path);
    }
}

EventLog::~EventLog()
{
    if (out_ != stdout) {
        std::fclose(out_);
    }
}

void EventLog::write(const char* event, const void* window, const std::string& title)
{
    const std::lock_guard<std::mutex> guard(lock_);
    std::fprintf(out_, "%llu\t%s\t%p\t%s\n", GetTickCount64() - startMs_, event, window, title.c_str());
    std::fflush(out_);
}
