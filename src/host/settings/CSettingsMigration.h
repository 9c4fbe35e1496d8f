#pragma once
// The base of settings migrations: it copies regular files and accepts every regular file.

#include "host/om/CVokUnknown.h"
#include "host/settings/ISettingsMigration.h"

class CSettingsMigration : public CVokUnknown<ISettingsMigration> {
public:
    explicit CSettingsMigration(Boss* boss)
        : CVokUnknown<ISettingsMigration>(boss)
    {
    }
    virtual ~CSettingsMigration() = default;

    bool16 Copy(
        const std::filesystem::path& sourceFile, const std::filesystem::path& destinationFile) override;
    void AppendMigrationFolder(std::filesystem::path&, std::filesystem::path&) override { }
    bool16 IncludesSubfolders() const override { return kFalse; }
    bool16 ReplacesExistingFiles() const override { return kFalse; }
    bool16 MarkFileForUploadToCloud(const std::filesystem::path&) override { return kFalse; }
    bool16 IsFileValid(const std::filesystem::path& file) override;
};

/// The settings-migration service (ISettingsMigration providers).
inline constexpr ServiceID kSettingsMigrationService{0x11104};
/// The provider half of a settings-migration boss.
inline constexpr ImplementationID kSettingsMigrationServiceProviderImpl{0x11106};

namespace SettingsMigration {
/// Runs every migration from one settings folder to another; answers the files copied.
int32 Migrate(const std::filesystem::path& from, const std::filesystem::path& to);
} // namespace SettingsMigration
