/*
 * Pairs the plug-in formats this program reads and writes with the one converter for older data,
 * and looks up a plug-in's format.
 */
#include "app/document/DocumentFiles.h"

#include "app/document/ProviderConverter.h"
#include "host/styles/StyleIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

DocumentFormat ProgramDocumentFormat()
{
    return {.versions = {kHostFormatVersion, kPageModelFormatVersion, kPresetEditorFormatVersion},
        .converter = &TheProgramConverter()};
}

const VersionID* DocumentFormat::Find(PluginID plugin) const
{
    return FindVersion(versions, plugin);
}
