#include "host/resources/ResourceAccess.h"

WBaseResourceAccess::ResourceFileInfo::ResourceFileInfo(QivFile f)
    : file(std::move(f))
{
    std::error_code ec;
    if (file.GetPath().is_relative())
        baseFolder = std::filesystem::current_path(ec);
}

QivFile WBaseResourceAccess::GetResourceFile() const
{
    const std::filesystem::path& path = fInfo.file.GetPath();
    if (path.empty())
        return {};
    return QivFile((path.is_absolute() ? path : fInfo.baseFolder / path).lexically_normal());
}
