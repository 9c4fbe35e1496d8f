#pragma once
// A file of the file system, by path.

#include <filesystem>

class QivFile {
public:
    QivFile() = default;
    explicit QivFile(std::filesystem::path path)
        : fPath(std::move(path))
    {
    }

    const std::filesystem::path& GetPath() const { return fPath; }
    bool IsEmpty() const { return fPath.empty(); }

    bool operator==(const QivFile&) const = default;

private:
    std::filesystem::path fPath;
};
