#include "win32/Win32System.h"

#include <cstdint>

#include "win32/Win32.h"
#include "win32/WideText.h"

#include <shlobj.h>

namespace quendrix::win32 {

InstanceMutexResult Win32System::CreateInstanceMutex(const std::string& name) {
  const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, ToWide(name).c_str());
  InstanceMutexResult result;
  result.alreadyExists = ::GetLastError() == ERROR_ALREADY_EXISTS;
  result.handle = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(mutex));
  return result;
}

void Win32System::CloseInstanceMutex(std::uint64_t handle) {
  ::CloseHandle(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle)));
}

std::uint16_t Win32System::UserDefaultLangId() { return ::GetUserDefaultLangID(); }

OsVersion Win32System::Version() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
#ifdef _MSC_VER
#pragma warning(suppress : 4996)  // the values wanted are exactly what this deprecated call reports
#endif
  const BOOL ok = ::GetVersionExW(&info);
  if (!ok) return {};
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

// The buffer grows until the path fits: a truncated path would name another file.
std::string Win32System::ModuleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return FromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

std::string Win32System::PerUserConfigPath() {
  // The user's own folder may be named in any script.
  wchar_t appData[MAX_PATH] = {};
  if (::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK)
    return {};
  const std::wstring folder = std::wstring(appData) + L"\\Quendrix";
  // A folder that cannot be made shows as the write error of the first save.
  ::CreateDirectoryW(folder.c_str(), nullptr);
  return FromWide(folder) + "\\Quendrix.INI";
}

std::string Win32System::FullPath(const std::string& path) {
  const std::wstring wide = ToWide(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    if (length < full.size()) {
      full.resize(length);
      return FromWide(full);
    }
    full.resize(length);  // the size needed, terminating zero included
  }
}

}  // namespace quendrix::win32
