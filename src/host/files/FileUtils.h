#pragma once
// Paths of the application's files.

#include "host/base/VokString.h"

#include <filesystem>

namespace FileUtils {
/// The folder of the user's settings; the program sets it from its options.
std::filesystem::path GetAppRoamingDataFolder();
void SetAppRoamingDataFolder(const std::filesystem::path& folder);
/// Appends one path component to folder.
void AppendPath(std::filesystem::path& folder, const VokString& component);
/// The file's extension without its dot; empty when it has none.
VokString GetExtension(const std::filesystem::path& file);
} // namespace FileUtils
