#pragma once
// Single instance by an exclusive lock on a file. The kernel drops the lock
// with the last descriptor, so it goes with the process however it ends,
// kill -9 included, and a stale file never blocks a new start.
#include <string>

namespace quendrix::linuxqt {

struct InstanceLock {
  int descriptor = -1;         // held while >= 0
  bool heldElsewhere = false;  // another process holds the lock
};

// The display session the program runs in: $DISPLAY without its screen
// number, else $WAYLAND_DISPLAY, else empty. One instance runs per user and
// display, as one runs per logon session on Windows.
std::string DisplaySessionOfProcess();

// The lock file for an instance name, user and display session. It is always
// in /tmp, whatever else the environment holds, so that every start of the
// same user on the same display finds the same file.
std::string InstanceLockPath(const std::string& name, unsigned userId, const std::string& displaySession);

// Never waits. When the file cannot be opened, or is not a regular file of
// this user, the result holds no lock and is not heldElsewhere: the program
// then starts without the protection.
InstanceLock AcquireInstanceLock(const std::string& path);
void ReleaseInstanceLock(int descriptor);

}  // namespace quendrix::linuxqt
