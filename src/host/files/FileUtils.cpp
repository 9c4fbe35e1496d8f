#include "host/files/FileUtils.h"

#include "host/platform/Platform.h"

namespace {
std::filesystem::path gRoamingFolder;
bool gRoamingFolderSet = false;
} // namespace

std::filesystem::path FileUtils::GetAppRoamingDataFolder()
{
    return gRoamingFolderSet ? gRoamingFolder : Platform::UserSettingsFolder() / "quire";
}

void FileUtils::SetAppRoamingDataFolder(const std::filesystem::path& folder)
{
    gRoamingFolder = folder;
    gRoamingFolderSet = true;
}

void FileUtils::AppendPath(std::filesystem::path& folder, const VokString& component)
{
    // The text is UTF-8; a path made from plain chars would read it in the system's narrow
    // encoding, which on Windows is a code page.
    const std::string& text = component.GetText();
    folder /= std::filesystem::path(std::u8string(text.begin(), text.end()));
}

VokString FileUtils::GetExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    if (!extension.empty() && extension.front() == '.')
        extension.erase(0, 1);
    return VokString(extension);
}
