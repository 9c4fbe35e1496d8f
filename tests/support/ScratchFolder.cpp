/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction unless
 * it was kept.
 */
#include "tests/support/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

ScratchFolder::ScratchFolder(const std::string& stem)
{
    const std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp writes the unique name over the X's in place, so it needs a writable, terminated
    // buffer.
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder like " + pattern + ": " + std::strerror(errno));
    fPath = name.data();
}

ScratchFolder::~ScratchFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!fKeep)
        std::filesystem::remove_all(fPath, ignored);
}
