// The custom page sizes of the user's file in the settings folder, and the migration that
// carries that folder to a newer version of the application.

#include "host/files/FileUtils.h"
#include "host/settings/CSettingsMigration.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/pagesizes/CPageSizesCustom.h"
#include "module/plugin/ImplementationRegistration.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderKey = "kPageSizesFolderName";
constexpr const char* kFileKey = "CustomPageSizesFilename";
constexpr const char* kFallbackFileName = "New Page Sizes.xml";

VokString Translated(const char* key)
{
    VokString text = VokString::Key(key);
    text.Translate();
    return text;
}

/// The file the custom list is read from: the translated name, else the fallback name.
std::optional<fs::path> CustomSizesFile()
{
    fs::path folder = FileUtils::GetAppRoamingDataFolder();
    FileUtils::AppendPath(folder, Translated(kFolderKey));
    std::error_code ec;
    for (const VokString& name : {Translated(kFileKey), VokString(kFallbackFileName)}) {
        fs::path file = folder;
        FileUtils::AppendPath(file, name);
        if (fs::is_regular_file(file, ec))
            return file;
    }
    return std::nullopt;
}

/// The bytes of the file; nothing when it cannot be read.
std::optional<std::string> FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

/// The list is read again only when the file has changed (another file, or other bytes) since
/// it was last read, so that counting it costs a read of the file, not a parse of it.
class PageSizesCustomXML final : public CPageSizesCustom {
public:
    using CPageSizesCustom::CPageSizesCustom;

protected:
    void LoadPageSizes() const override
    {
        InterfacePtr<IPageSizePresetUtils> utils = QueryUtils<IPageSizePresetUtils>();
        if (!utils)
            return;
        const std::optional<fs::path> file = CustomSizesFile();
        std::optional<std::string> bytes = file ? FileBytes(*file) : std::nullopt;
        if (!file || !bytes) {
            fNames.clear();
            fEntries.clear();
            fReadFrom.reset();
            return;
        }
        if (fReadFrom && fReadFrom->file == *file && fReadFrom->bytes == *bytes)
            return;
        utils->ReadCustomPageSizes(*file, fNames, fEntries);
        fReadFrom = ReadFile{*file, std::move(*bytes)};
    }

private:
    struct ReadFile {
        fs::path file;
        std::string bytes;
    };
    /// The file the entries were read from, as it was then.
    mutable std::optional<ReadFile> fReadFrom;
};

class PageCustomSizesMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    void AppendMigrationFolder(fs::path& source, fs::path& destination) override
    {
        const VokString folder = Translated(kFolderKey);
        FileUtils::AppendPath(source, folder);
        FileUtils::AppendPath(destination, folder);
    }
    bool16 IncludesSubfolders() const override { return kTrue; }
    bool16 ReplacesExistingFiles() const override { return kFalse; }

    bool16 IsFileValid(const fs::path& file) override
    {
        return FileUtils::GetExtension(file).IsEqual(VokString("xml"), false, false)
            && CSettingsMigration::IsFileValid(file);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PageSizesCustomXML, kPageSizesCustomXMLImpl);
REGISTER_IMPLEMENTATION(PageCustomSizesMigration, kPageCustomSizesMigrationImpl);
