/*
 * Tests the single-instance lock: AcquireInstanceLock on a file path returns a descriptor that is
 * zero or more when the lock was taken, and a heldElsewhere flag that is set only when some other
 * holder has it; ReleaseInstanceLock gives it back. The tests cover a holder in another process, a
 * second take within the same process, and a planted symlink or another user's file, which must
 * fail without claiming that another instance runs. They also check the path InstanceLockPath
 * builds, how DisplaySessionOfProcess reads DISPLAY and WAYLAND_DISPLAY, and LinuxSystem's
 * instance mutex built on these. Tests that change the environment restore it through
 * SavedVariable.
 */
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
  // The pipe makes the parent wait until the child has tried the lock. If pipe fails, pid_ stays
  // -1 and locked_ false, so the test's ASSERT stops it.
  explicit LockHolder(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // This runs in the child; the lock lives in the child's process and dies with it.
      const InstanceLock lock = AcquireInstanceLock(path);
      const char answer = lock.descriptor >= 0 ? 'y' : 'n';
      (void)!::write(ready[1], &answer, 1);
      // The child never returns into the test framework; it sleeps here holding the lock until
      // Kill sends SIGKILL.
      for (;;) ::pause();
    }
    ::close(ready[1]);
    // Starts as 'n' so a child that exits or fails to fork (the write end is closed, so read sees
    // end of file) counts as not locked.
    char answer = 'n';
    // Blocks until the child writes its one byte or its end of the pipe closes.
    locked_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  // A failed assertion still kills and reaps the child, so no process is left holding the lock.
  ~LockHolder() { Kill(); }

  bool Locked() const { return locked_; }
  // waitpid reaps the child so no zombie stays; setting pid_ to -1 makes the destructor's second
  // call do nothing.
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

  // The lock is held by the child, so this take must report another holder and hand out no
  // descriptor.
  const InstanceLock refused = AcquireInstanceLock(path);
  EXPECT_TRUE(refused.heldElsewhere);
  EXPECT_LT(refused.descriptor, 0);

  holder.Kill();  // kill -9 leaves the file behind; the lock goes all the same
  // The file still exists after the holder dies, so the take that follows shows the lock belongs
  // to the process, not to the file's presence.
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
  // Only releasing the first descriptor frees the lock; the refused take left nothing to release.
  ReleaseInstanceLock(first.descriptor);
  const InstanceLock again = AcquireInstanceLock(path);
  EXPECT_GE(again.descriptor, 0);
  ReleaseInstanceLock(again.descriptor);
}

TEST(InstanceLock, APlantedLinkIsNotFollowedAndDoesNotLookLikeAnotherInstance) {
  ScratchDirectory dir;
  const std::string path = dir / "Quendrix.lock";
  // The link's target does not exist yet; the take must neither follow the link nor create the
  // target.
  std::filesystem::create_symlink(dir / "elsewhere", path);
  const InstanceLock lock = AcquireInstanceLock(path);
  EXPECT_LT(lock.descriptor, 0);
  EXPECT_FALSE(lock.heldElsewhere);
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

TEST(InstanceLock, AnotherUsersFileIsNotTakenAndDoesNotLookLikeAnotherInstance) {
  ScratchDirectory dir;
  const std::string path = dir / "Quendrix.lock";
  const InstanceLock mine = AcquireInstanceLock(path);
  ASSERT_GE(mine.descriptor, 0);
  ReleaseInstanceLock(mine.descriptor);
  // Picks a uid other than the effective one: 65534, or 65533 when the test already runs as 65534.
  const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;
  // The file was created and released just above, so it exists; chown fails without privilege, and
  // the test is then skipped.
  if (::chown(path.c_str(), other, other) != 0) GTEST_SKIP() << "only root can give a file away";
  const InstanceLock lock = AcquireInstanceLock(path);
  EXPECT_LT(lock.descriptor, 0);
  EXPECT_FALSE(lock.heldElsewhere);
}

// Restores an environment variable when the test ends.
class SavedVariable {
 public:
  // The value is copied into value_ because later setenv calls may change what getenv's pointer
  // shows.
  explicit SavedVariable(const char* name) : name_(name) {
    const char* value = std::getenv(name);
    if (value != nullptr) value_ = value;
    // set_ tells an unset variable from one set to an empty string, so the destructor can restore
    // either exactly.
    set_ = value != nullptr;
  }
  ~SavedVariable() {
    if (set_)
      ::setenv(name_, value_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // The name is kept as a bare pointer, so it must outlive the object; the tests pass string
  // literals.
  const char* name_;
  std::string value_;
  bool set_ = false;
};

TEST(InstanceLock, OneFileInTmpPerUserAndDisplay) {
  // The format is /tmp/NAME-UID-SESSION.lock; the third case shows each slash in the session
  // becomes an underscore while colons stay.
  EXPECT_EQ(InstanceLockPath("Quendrix", 1234, ":0"), "/tmp/Quendrix-1234-:0.lock");
  EXPECT_EQ(InstanceLockPath("Quendrix", 1234, "wayland-0"), "/tmp/Quendrix-1234-wayland-0.lock");
  EXPECT_EQ(InstanceLockPath("Quendrix", 1234, "/tmp/launch/x:0"), "/tmp/Quendrix-1234-_tmp_launch_x:0.lock");
}

// A null value means the variable is removed, which the cases table uses for "not set".
void SetOrUnset(const char* name, const char* value) {
  if (value != nullptr)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

TEST(InstanceLock, TheDisplaySessionIgnoresTheScreenNumberAndFallsBackToWayland) {
  SavedVariable display("DISPLAY");
  SavedVariable wayland("WAYLAND_DISPLAY");
  const struct {
    const char* display;
    const char* wayland;
    std::string session;
  } cases[] = {
      {":0", nullptr, ":0"},
      {":0.1", nullptr, ":0"},
      {"host.lan:10.0", nullptr, "host.lan:10"},
      {"host.lan:10", "w-1", "host.lan:10"},
      {nullptr, "wayland-1", "wayland-1"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SetOrUnset("DISPLAY", c.display);
    SetOrUnset("WAYLAND_DISPLAY", c.wayland);
    // The message names the DISPLAY value so a failing case can be told apart.
    EXPECT_EQ(DisplaySessionOfProcess(), c.session) << (c.display ? c.display : "(no DISPLAY)");
  }
}

// The lock must not depend on the runtime directory: a start with it and a
// start without it are the same user on the same display.
TEST(LinuxSystem, TheInstanceMutexHoldsWhetherOrNotTheRuntimeDirectoryIsSet) {
  SavedVariable runtime("XDG_RUNTIME_DIR");
  SavedVariable display("DISPLAY");
  ScratchDirectory dir;
  ::setenv("DISPLAY", (":qx-lock-test-" + std::to_string(::getpid())).c_str(), 1);
  PosixFileSystem files;
  LinuxSystem system({}, files);

  ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const InstanceMutexResult first = system.CreateInstanceMutex("Quendrix");
  EXPECT_FALSE(first.alreadyExists);
  EXPECT_NE(first.handle, 0u);
  ::unsetenv("XDG_RUNTIME_DIR");
  // The runtime directory is now unset, yet the second take clashes with the first, so both
  // resolve to the same lock.
  const InstanceMutexResult second = system.CreateInstanceMutex("Quendrix");
  EXPECT_TRUE(second.alreadyExists);
  EXPECT_EQ(second.handle, 0u);
  system.CloseInstanceMutex(first.handle);
  const InstanceMutexResult third = system.CreateInstanceMutex("Quendrix");
  EXPECT_FALSE(third.alreadyExists);
  system.CloseInstanceMutex(third.handle);
  // The lock file lies in /tmp, outside the scratch directory, so it is removed here by its
  // computed path.
  std::filesystem::remove(InstanceLockPath("Quendrix", ::geteuid(), DisplaySessionOfProcess()));
}

TEST(LinuxSystem, AnotherDisplayRunsAnInstanceOfItsOwn) {
  SavedVariable display("DISPLAY");
  const std::string base = ":qx-lock-test-" + std::to_string(::getpid());
  PosixFileSystem files;
  LinuxSystem system({}, files);
  ::setenv("DISPLAY", (base + "a").c_str(), 1);
  const InstanceMutexResult first = system.CreateInstanceMutex("Quendrix");
  ::setenv("DISPLAY", (base + "b").c_str(), 1);
  // Only DISPLAY changed, and the second take succeeds while the first is still held: each display
  // session has its own lock file.
  const InstanceMutexResult other = system.CreateInstanceMutex("Quendrix");
  EXPECT_FALSE(other.alreadyExists);
  EXPECT_NE(other.handle, 0u);
  system.CloseInstanceMutex(first.handle);
  system.CloseInstanceMutex(other.handle);
  // Both files lie in /tmp and would otherwise stay after the test.
  std::filesystem::remove(InstanceLockPath("Quendrix", ::geteuid(), base + "b"));
  std::filesystem::remove(InstanceLockPath("Quendrix", ::geteuid(), base + "a"));
}

}  // namespace
}  // namespace quendrix::linuxqt
