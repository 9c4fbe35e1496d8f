#pragma once
// The few calls the system makes of its operating system, behind one small layer.

#include <filesystem>
#include <string>

namespace Platform {
/// The file of the loaded library or program that holds address.
std::filesystem::path ModuleFileOf(const void* address);
/// The user's folder for application settings (roaming application data on Windows,
/// XDG_CONFIG_HOME or ~/.config elsewhere).
std::filesystem::path UserSettingsFolder();
} // namespace Platform

/// Thread-local storage the host publishes to plug-ins, one slot per key.
namespace QivThreading {
enum class PublicKey : int { kConvertingTarvLayers = 0, kCount };
void* PublicThreadLocalStorageGet(PublicKey key);
void PublicThreadLocalStorageSet(PublicKey key, void* value);
} // namespace QivThreading

/// Loading plug-in modules.
namespace Platform {
struct LoadedLibrary;
/// nullptr with a reason in error when the file cannot be loaded.
LoadedLibrary* LoadLibrary(const std::filesystem::path& file, std::string& error);
/// nullptr when the library has no such symbol.
void* FindSymbol(LoadedLibrary* library, const char* name);
} // namespace Platform
