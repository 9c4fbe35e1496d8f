/*
 * Holds, for the whole process, the two adapters and the settings folder that start-up hands over.
 * The setters only store the pointers, so whoever sets them clears them again.
 */
#include "app/session/AppServices.h"

namespace {
struct Services {
    const IDocumentFiles* files = nullptr;
    const IFileDrawing* drawing = nullptr;
    std::filesystem::path settings;
};

Services& TheServices()
{
    // Made on the first call, so a getter called before any setter finds nullptr and an empty
    // path.
    static Services services;
    return services;
}
} // namespace

const IDocumentFiles* AppServices::DocumentFiles()
{
    return TheServices().files;
}

const IFileDrawing* AppServices::FileDrawing()
{
    return TheServices().drawing;
}

const std::filesystem::path& AppServices::SettingsFolder()
{
    return TheServices().settings;
}

void AppServices::SetDocumentFiles(const IDocumentFiles* files)
{
    TheServices().files = files;
}

void AppServices::SetFileDrawing(const IFileDrawing* drawing)
{
    TheServices().drawing = drawing;
}

void AppServices::SetSettingsFolder(std::filesystem::path folder)
{
    TheServices().settings = std::move(folder);
}
