/*
 * Gives the core its file access on Windows: reading, existence checks, a probe for whether a
 * folder takes new files, and saving by writing a temporary file beside the target and moving it
 * over. Paths arrive as UTF-8 and are widened for each call; FileHandle closes what the calls
 * open.
 */
#include "win32/Win32FileSystem.h"

#include "base/TemporaryFileName.h"
#include "win32/Win32.h"
#include "win32/Win32CodePage.h"
#include "win32/WideText.h"

namespace quendrix::win32 {
namespace {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Closing marks the handle invalid, so the destructor does not close it twice; an invalid handle
  // counts as closed.
  bool Close() {
    if (!Valid()) return true;
    const BOOL closed = ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != FALSE;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const std::size_t left = contents.size() - done;
    // Writes go in pieces of at most 1 GiB to fit the DWORD count: 3 GiB and 5 bytes take four
    // writes if each is taken whole.
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!::WriteFile(file, contents.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool WriteTemporary(const std::string& temporary, const std::string& contents) {
  FileHandle file(::CreateFileW(ToWide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  // Flushed before closing, so that what is moved over the target is already written; a failed
  // close fails the write as well.
  const bool written = WriteAll(file.Get(), contents) && ::FlushFileBuffers(file.Get());
  return file.Close() && written;
}

bool SameFileName(std::wstring_view a, std::wstring_view b) {
  // Compared case-insensitively and apart from the user's locale.
  return ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

// Only this file's own temporary names are touched; a file that cannot be
// removed (another save has it open) stays, and the save goes on.
void RemoveStaleTemporaries(const std::string& path) {
  const std::wstring widePath = ToWide(path);
  const std::size_t separator = widePath.find_last_of(L"\\/:");
  const std::wstring folder = separator == std::wstring::npos ? std::wstring() : widePath.substr(0, separator + 1);
  const std::wstring fileName = widePath.substr(folder.size());
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((widePath + L".tmp*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view name = found.cFileName;
    // The search pattern is only a first filter; the name must start with this file's name and end
    // in a suffix IsTemporarySuffix accepts.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && name.size() > fileName.size() &&
        SameFileName(name.substr(0, fileName.size()), fileName) &&
        IsTemporarySuffix(FromWide(name.substr(fileName.size()))))
      ::DeleteFileW((folder + found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

// A file marked read-only is the user's "leave it as it is"; not every file
// system refuses to move another file over it, so it is asked first.
bool IsReadOnlyFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(ToWide(path).c_str());
  // A file whose attributes cannot be read, such as one not yet there, counts as not read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

Win32FileSystem::Win32FileSystem() : ansi_(SystemAnsiCodePage()) {}

const CodePage* Win32FileSystem::AnsiCodePage() { return ansi_; }

bool Win32FileSystem::FileExists(const std::string& path) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(ToWide(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  ::FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

ReadResult Win32FileSystem::ReadFile(const std::string& path, std::string& contents) {
  contents.clear();
  FileHandle file(::CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = ::GetLastError();
    // Only a missing file or folder reports Missing; any other open error is a failure.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadResult::Missing : ReadResult::Failed;
  }
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) {
      contents.clear();
      return ReadResult::Failed;
    }
    if (read == 0) return ReadResult::Ok;
    contents.append(buffer, read);
  }
}

bool Win32FileSystem::CanCreateFileIn(const std::string& folder) {
  const std::string separator = !folder.empty() && (folder.back() == '\\' || folder.back() == '/') ? "" : "\\";
  // The process id keeps two running copies from probing with the same name; CREATE_NEW fails
  // rather than reuse a file already there.
  const std::string probe = folder + separator + "Quendrix.probe" + std::to_string(::GetCurrentProcessId());
  FileHandle file(::CreateFileW(ToWide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  // The probe goes away when the handle closes at the end of this method.
  return file.Valid();
}

// The old file stays whole until the move: a save that fails or is cut off
// leaves it as it was.
bool Win32FileSystem::ReplaceFile(const std::string& path, const std::string& contents) {
  if (IsReadOnlyFile(path)) return false;
  // Earlier temporaries of this file are cleared before the new one is made.
  RemoveStaleTemporaries(path);
  const std::string temporary = TemporaryFileName(path, ::GetCurrentProcessId());
  // On any failure the temporary is deleted, whether or not it was written.
  if (WriteTemporary(temporary, contents) &&
      ::MoveFileExW(ToWide(temporary).c_str(), ToWide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  ::DeleteFileW(ToWide(temporary).c_str());
  return false;
}

}  // namespace quendrix::win32
