#pragma once
// Carries a plug-in's files from the settings folder of one version of the application to
// that of a newer one. Each migration names its subfolder and says which files to take.

#include "host/om/IVokUnknown.h"

#include <filesystem>

class ISettingsMigration : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11104};

    /// Copies one accepted file from the source folder to the destination folder; false when
    /// the copy fails.
    virtual bool16 Copy(const std::filesystem::path& sourceFile, const std::filesystem::path& destinationFile)
        = 0;
    /// Turns both settings folders into the folders of this migration's files.
    virtual void AppendMigrationFolder(std::filesystem::path& source, std::filesystem::path& destination) = 0;
    /// Whether the files of the folder's subfolders are taken too.
    virtual bool16 IncludesSubfolders() const = 0;
    /// Whether a file already at the destination is replaced.
    virtual bool16 ReplacesExistingFiles() const = 0;
    /// Whether the file is to be kept with the user's online settings; this host keeps none.
    virtual bool16 MarkFileForUploadToCloud(const std::filesystem::path& file) = 0;
    /// Whether the file is one of this migration's.
    virtual bool16 IsFileValid(const std::filesystem::path& file) = 0;
};
