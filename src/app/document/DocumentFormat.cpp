#include "app/document/DocumentFiles.h"

#include "app/document/ProviderConverter.h"
#include "module/interfaces/ids/PageModelIDs.h"

#include <algorithm>

DocumentFormat ProgramDocumentFormat()
{
    return {.versions = {kHostFormatVersion, kPageModelFormatVersion}, .converter = &TheProgramConverter()};
}

const VersionID* DocumentFormat::Find(PluginID plugin) const
{
    auto it = std::find_if(
        versions.begin(), versions.end(), [&](const VersionID& v) { return v.plugin == plugin; });
    return it == versions.end() ? nullptr : &*it;
}
