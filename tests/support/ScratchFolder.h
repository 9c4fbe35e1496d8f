#pragma once
// A folder of a test's own for the files it makes: a new folder with a unique name under the
// temporary folder, so that test runs that share a machine never meet, removed with all it
// holds when it goes.

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    /// The folder's name starts with the stem.
    explicit ScratchFolder(const std::string& stem = "quire");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    operator const std::filesystem::path&() const { return fPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return fPath / name; }

    /// Leaves the folder and its files in place when it goes, to look into.
    void Keep() { fKeep = true; }

private:
    std::filesystem::path fPath;
    bool fKeep = false;
};
