#pragma once
// What the file adapters check of a path before they write a file there: each refuses such a
// path at once, before it does any work, in words of its own.

#include <filesystem>

/// Why no file can be written at a path, or kNone.
enum class WritePathFault {
    kNone,
    /// The path ends in a separator, or is empty.
    kNamesNoFile,
    /// The system reads a path only up to its first NUL byte, so such a path names another file.
    kHoldsNul,
    /// The folder the file would go in (the path's parent) does not exist.
    kNoFolder,
    /// What the path's parent names is not a folder.
    kParentNotAFolder,
    /// The path names a folder, which the file cannot take the place of.
    kIsAFolder,
    /// The path names a device or another special file, which the program may not own.
    kSpecialFile,
};

/// Whether the path holds a NUL byte.
bool HoldsNul(const std::filesystem::path& path);

/// The first fault, in the order of WritePathFault, that stops a file from being written at
/// path (a new file, or one that takes the place of the regular file there).
WritePathFault CheckWritePath(const std::filesystem::path& path);
