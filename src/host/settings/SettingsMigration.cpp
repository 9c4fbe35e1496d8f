#include "host/settings/CSettingsMigration.h"

#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/services/CServiceProvider.h"
#include "host/services/IServiceLookup.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

class SettingsMigrationServiceProvider final : public CServiceProvider {
public:
    explicit SettingsMigrationServiceProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("SettingsMigration"); }
    ServiceID GetProvidedServiceID() const override { return kSettingsMigrationService; }
};

int32 MigrateFolder(ISettingsMigration& migration, const fs::path& source, const fs::path& destination)
{
    std::error_code ec;
    if (!fs::is_directory(source, ec))
        return 0;
    int32 copied = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        const fs::path target = destination / entry.path().filename();
        if (entry.is_directory(ec)) {
            if (migration.IncludesSubfolders())
                copied += MigrateFolder(migration, entry.path(), target);
            continue;
        }
        if (!migration.IsFileValid(entry.path()))
            continue;
        if (fs::exists(target, ec) && !migration.ReplacesExistingFiles())
            continue;
        fs::create_directories(destination, ec);
        if (migration.Copy(entry.path(), target))
            ++copied;
    }
    return copied;
}

} // namespace

HOST_IMPLEMENTATION(SettingsMigrationServiceProvider, kSettingsMigrationServiceProviderImpl);

bool16 CSettingsMigration::Copy(const fs::path& sourceFile, const fs::path& destinationFile)
{
    std::error_code ec;
    fs::copy_file(sourceFile, destinationFile, fs::copy_options::overwrite_existing, ec);
    return ec ? kFalse : kTrue;
}

bool16 CSettingsMigration::IsFileValid(const fs::path& file)
{
    std::error_code ec;
    return fs::is_regular_file(file, ec) ? kTrue : kFalse;
}

int32 SettingsMigration::Migrate(const fs::path& from, const fs::path& to)
{
    int32 copied = 0;
    for (const InterfacePtr<ISettingsMigration>& migration :
        QueryServiceProviders<ISettingsMigration>(kSettingsMigrationService)) {
        fs::path source = from, destination = to;
        migration->AppendMigrationFolder(source, destination);
        copied += MigrateFolder(*migration, source, destination);
    }
    return copied;
}
