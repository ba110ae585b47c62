#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// One line per event, flushed at once, so a test polling the file never
// reads half a line and sees each event as soon as it happened.
// Line format, UTF-8: milliseconds since start <TAB> event <TAB> handle <TAB> title.
class EventLog {
public:
    explicit EventLog(const std::string& path);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void write(const char* event, const void* window, const std::string& title);

private:
    std::mutex lock_;
    std::FILE* out_;
    unsigned long long startMs_;
};
