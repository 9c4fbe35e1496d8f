/*
 * Tests a path for what would stop a file from being written there, going from the path's own text
 * to its parent folder and then to what already stands at it.
 */
#include "adapters/WritePath.h"

#include <system_error>

namespace fs = std::filesystem;

bool HoldsNul(const fs::path& path)
{
    return path.native().find('\0') != fs::path::string_type::npos;
}

WritePathFault CheckWritePath(const fs::path& path)
{
    if (path.filename().empty())
        return WritePathFault::kNamesNoFile;
    if (HoldsNul(path))
        return WritePathFault::kHoldsNul;
    std::error_code error;
    // A bare name such as "a.png" has an empty parent, so this check is skipped.
    if (const fs::path folder = path.parent_path(); !folder.empty() && !fs::is_directory(folder, error))
        return fs::exists(folder, error) ? WritePathFault::kParentNotAFolder : WritePathFault::kNoFolder;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status))
        return WritePathFault::kIsAFolder;
    if (fs::exists(status) && !fs::is_regular_file(status))
        return WritePathFault::kSpecialFile;
    return WritePathFault::kNone;
}
