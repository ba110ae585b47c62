#pragma once
// Window events as a test delivers them: Report stands for the platform's
// report, RunPass for the rest of one pass of the event loop (the flush that
// was asked for, if any).
#include <string>
#include <vector>

#include "platform/WindowEvents.h"

namespace quendrix {

class FakeWindowEvents : public WindowEvents {
 public:
  void Watch(WindowEventSink* sink) override { sink_ = sink; }
  void ScheduleFlush() override { ++flushesAsked; }
  void Quiet(WindowHandle window) override { quietLog.push_back("quiet " + std::to_string(window)); }
  void Resume(WindowHandle window) override { quietLog.push_back("resume " + std::to_string(window)); }

  bool Watching() const { return sink_ != nullptr; }
  // Reports to the sink, when there is one.
  void Report(WindowHandle window) {
    if (sink_) sink_->WindowChanged(window);
  }
  void ReportCreated(WindowHandle window) {
    if (sink_) sink_->WindowCreated(window);
  }
  // Runs the flushes asked for since the last pass.
  void RunPass() {
    for (; flushesRun < flushesAsked; ++flushesRun)
      if (sink_) sink_->FlushWindowEvents();
  }

  std::vector<std::string> quietLog;
  int flushesAsked = 0;
  int flushesRun = 0;

 private:
  WindowEventSink* sink_ = nullptr;
};

}  // namespace quendrix
