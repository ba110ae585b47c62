#pragma once
// The life of the process: module start (single instance, the lists), program
// start (main form, dialog), the message loop, and shutdown.
#include <memory>

#include "platform/Platform.h"
#include "shell/Module.h"

namespace quendrix {

class Program {
 public:
  explicit Program(Platform& platform) : platform_(platform) {}
  ~Program();

  // Module start and program start. False when another instance runs: the
  // process is then to end at once, having shown nothing.
  bool Start();
  // Dispatches messages until the application is terminated.
  void Run();
  // Destroys the forms (which removes the tray icon) and runs the module stop.
  void Stop();

  Module& module() { return *module_; }

 private:
  void CreateMainForm();
  void CreateDialog();
  void EndSession();
  Platform& platform_;
  std::unique_ptr<Module> module_;
};

// Start, run and stop; the exit code, which is always 0.
int RunProgram(Platform& platform);

}  // namespace quendrix
