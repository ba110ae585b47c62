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

// The lock file for an instance name: in $XDG_RUNTIME_DIR when set, else in
// /tmp with the user id in the name, so users do not lock each other out.
std::string InstanceLockPath(const std::string& name);

// Never waits. When the file cannot be opened the result holds no lock and
// is not heldElsewhere: the program then starts without the protection.
InstanceLock AcquireInstanceLock(const std::string& path);
void ReleaseInstanceLock(int descriptor);

}  // namespace quendrix::linuxqt
