#include "host/platform/Platform.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// The system's name for its own call; Platform::LoadLibrary is ours.
#undef LoadLibrary
#else
#include <dlfcn.h>
#endif

std::filesystem::path Platform::ModuleFileOf(const void* address)
{
#ifdef _WIN32
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCWSTR>(address), &module))
        return {};
    // The name is cut to the buffer's size without a word of it: grow the buffer until the
    // whole name fits, up to the longest path the system has.
    constexpr std::size_t kLongestPath = 32768;
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(module, name.data(), DWORD(name.size()));
        if (n == 0)
            return {};
        if (n < name.size()) {
            name.resize(n);
            return std::filesystem::path(name);
        }
        if (name.size() >= kLongestPath)
            return {};
        name.resize(name.size() * 2);
    }
#else
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    std::error_code ec;
    auto path = std::filesystem::absolute(info.dli_fname, ec);
    return ec ? std::filesystem::path(info.dli_fname) : path;
#endif
}

std::filesystem::path Platform::UserSettingsFolder()
{
#ifdef _WIN32
    // The wide environment: the narrow one holds the name in the system's code page, which may
    // not have every character of it.
    if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData)
        return std::filesystem::path(appData);
    return {};
#else
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return xdg;
    if (const char* home = std::getenv("HOME"))
        return std::filesystem::path(home) / ".config";
    return {};
#endif
}

namespace {
thread_local std::array<void*, std::size_t(QivThreading::PublicKey::kCount)> tlPublic{};
}

void* QivThreading::PublicThreadLocalStorageGet(PublicKey key)
{
    return tlPublic[std::size_t(key)];
}

void QivThreading::PublicThreadLocalStorageSet(PublicKey key, void* value)
{
    tlPublic[std::size_t(key)] = value;
}

struct Platform::LoadedLibrary {
#ifdef _WIN32
    HMODULE handle;
#else
    void* handle;
#endif
};

Platform::LoadedLibrary* Platform::LoadLibrary(const std::filesystem::path& file, std::string& error)
{
#ifdef _WIN32
    HMODULE handle = LoadLibraryW(file.wstring().c_str());
    if (!handle) {
        error = "cannot load " + file.string() + " (system error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
#else
    // Loaded modules stay for the life of the process; they are never unloaded.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : ("cannot load " + file.string());
        return nullptr;
    }
#endif
    static std::vector<std::unique_ptr<LoadedLibrary>> loaded;
    return loaded.emplace_back(std::make_unique<LoadedLibrary>(LoadedLibrary{handle})).get();
}

void* Platform::FindSymbol(LoadedLibrary* library, const char* name)
{
    if (!library)
        return nullptr;
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(library->handle, name));
#else
    return dlsym(library->handle, name);
#endif
}
