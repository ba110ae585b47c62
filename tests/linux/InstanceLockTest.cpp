#include "linux/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "linux/LinuxSystem.h"
#include "posix/PosixFileSystem.h"
#include "ScratchDirectory.h"

namespace quendrix::linuxqt {
namespace {

// Another process that takes the lock and holds it until it is killed.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const InstanceLock lock = AcquireInstanceLock(path);
      const char answer = lock.descriptor >= 0 ? 'y' : 'n';
      (void)!::write(ready[1], &answer, 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 'n';
    locked_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~LockHolder() { Kill(); }

  bool Locked() const { return locked_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

TEST(InstanceLock, ASecondLockFailsWhileTheFirstIsHeldAndSucceedsOnceItsHolderIsKilled) {
  ScratchDirectory dir;
  const std::string path = dir / "Quendrix.lock";
  LockHolder holder(path);
  ASSERT_TRUE(holder.Locked());

  const InstanceLock refused = AcquireInstanceLock(path);
  EXPECT_TRUE(refused.heldElsewhere);
  EXPECT_LT(refused.descriptor, 0);

  holder.Kill();  // kill -9 leaves the file behind; the lock goes all the same
  ASSERT_TRUE(std::filesystem::exists(path));
  const InstanceLock taken = AcquireInstanceLock(path);
  EXPECT_FALSE(taken.heldElsewhere);
  EXPECT_GE(taken.descriptor, 0);
  ReleaseInstanceLock(taken.descriptor);
}

TEST(InstanceLock, ReleasingLetsTheNextStartIn) {
  ScratchDirectory dir;
  const std::string path = dir / "Quendrix.lock";
  const InstanceLock first = AcquireInstanceLock(path);
  ASSERT_GE(first.descriptor, 0);
  EXPECT_TRUE(AcquireInstanceLock(path).heldElsewhere);  // also within one process
  ReleaseInstanceLock(first.descriptor);
  const InstanceLock again = AcquireInstanceLock(path);
  EXPECT_GE(again.descriptor, 0);
  ReleaseInstanceLock(again.descriptor);
}

TEST(InstanceLock, APlantedLinkIsNotFollowedAndDoesNotLookLikeAnotherInstance) {
  ScratchDirectory dir;
  const std::string path = dir / "Quendrix.lock";
  std::filesystem::create_symlink(dir / "elsewhere", path);
  const InstanceLock lock = AcquireInstanceLock(path);
  EXPECT_LT(lock.descriptor, 0);
  EXPECT_FALSE(lock.heldElsewhere);
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

TEST(InstanceLock, LivesInTheRuntimeDirectoryElseInTmpUnderTheUserId) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedValue = saved != nullptr ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  EXPECT_EQ(InstanceLockPath("Quendrix"), "/run/user/1234/Quendrix.lock");
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(InstanceLockPath("Quendrix"), "/tmp/Quendrix-" + std::to_string(::getuid()) + ".lock");
  if (saved != nullptr) ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
}

TEST(LinuxSystem, TheInstanceMutexIsTheLockFile) {
  ScratchDirectory dir;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedValue = saved != nullptr ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  PosixFileSystem files;
  LinuxSystem system({}, files);

  const InstanceMutex first = system.CreateInstanceMutex("Quendrix");
  EXPECT_FALSE(first.alreadyExists);
  EXPECT_NE(first.handle, 0u);
  const InstanceMutex second = system.CreateInstanceMutex("Quendrix");
  EXPECT_TRUE(second.alreadyExists);
  EXPECT_EQ(second.handle, 0u);
  system.CloseInstanceMutex(first.handle);
  const InstanceMutex third = system.CreateInstanceMutex("Quendrix");
  EXPECT_FALSE(third.alreadyExists);
  system.CloseInstanceMutex(third.handle);

  if (saved != nullptr) ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
  else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace quendrix::linuxqt
