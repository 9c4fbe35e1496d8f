#pragma once
// What a folder holds, to check that a save or a failure left nothing behind.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

/// The names of the folder's entries, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
