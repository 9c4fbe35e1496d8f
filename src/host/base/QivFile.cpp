/*
 * Asks the file system about the path; errors answer false.
 */
#include "host/base/QivFile.h"

bool QivFile::Exists() const
{
    std::error_code ec;
    return !fPath.empty() && std::filesystem::exists(fPath, ec);
}
