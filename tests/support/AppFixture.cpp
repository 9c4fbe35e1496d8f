/*
 * Starts one application for the whole run and puts its state back before each test. The
 * environment starts the application and at once takes a StartedState, which holds a reference to
 * each object of the defaults database and the bytes of its persistent slots. AppTest::SetUp calls
 * Restore, so a test depends on what was kept then and not on the test before it. The snapshot
 * refers to the application's database, so it has to go before the application does.
 */
#include "tests/support/AppFixture.h"

#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "host/base/ErrorUtils.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace {

/// What a test may change of the application and must not hand on to the next: the objects of
/// the defaults database, each with the bytes of its persistent implementations, and the
/// settings the application was started with.
class StartedState {
public:
    explicit StartedState(IDataBase& defaults)
        : fDefaults(defaults)
        , fModified(defaults.IsModified())
        , fLocale(WLocaleSetting::GetLocale())
        , fDocumentFiles(AppServices::DocumentFiles())
        , fFileDrawing(AppServices::FileDrawing())
        , fSettingsFolder(AppServices::SettingsFolder())
        , fFolder(std::filesystem::current_path())
    {
        defaults.ForEachObject([&](UID uid, Boss& boss) {
            Kept& kept = fObjects[uid];
            // The held reference keeps an object alive after a test deletes it, so Restore can
            // relink that same object.
            boss.AddRef();
            kept.boss.reset(&boss);
            for (int32 slot = 0; slot < boss.CountImplementations(); ++slot) {
                if (!boss.IsPersistentSlot(slot))
                    continue;
                IVokStream out = IVokStream::ForWriting();
                // ReadWriteSlot works both ways: the stream's direction decides, writing here and
                // reading in Restore.
                boss.ReadWriteSlot(slot, out);
                kept.slots.emplace_back(slot, out.TakeBytes());
            }
        });
    }

    /// Puts it all back as undo would: objects made since go, those deleted return as the same
    /// objects, and each takes back its bytes.
    void Restore()
    {
        // Closing comes first, so that whatever it changes in the defaults database is still put
        // right by the steps below.
        OpenDocuments::CloseAll();
        UndoHistory::Clear();
        // The UIDs are gathered first, because unlinking during the walk would change the set
        // being walked.
        std::vector<UID> made;
        fDefaults.ForEachObject([&](UID uid, Boss&) {
            if (!fObjects.contains(uid))
                made.push_back(uid);
        });
        for (UID uid : made)
            if (Boss* gone = fDefaults.Unlink(uid))
                gone->Release();
        for (const auto& [uid, kept] : fObjects) {
            fDefaults.Relink(uid, kept.boss.get());
            for (const auto& [slot, bytes] : kept.slots) {
                IVokStream in = IVokStream::ForReading(bytes);
                kept.boss->ReadWriteSlot(slot, in);
            }
        }
        // Set after the objects are back, so that no change of the flag by the loop above lasts.
        fDefaults.SetModified(fModified);
        WLocaleSetting::SetLocale(fLocale);
        AppServices::SetDocumentFiles(fDocumentFiles);
        AppServices::SetFileDrawing(fFileDrawing);
        AppServices::SetSettingsFolder(fSettingsFolder);
        std::filesystem::current_path(fFolder);
        // Last, so that an error raised by the steps above does not reach the test.
        ErrorUtils::VokClearGlobalErrorCode();
    }

private:
    struct Kept {
        InterfacePtr<Boss> boss;
        std::vector<std::pair<int32, IVokStream::Bytes>> slots;
    };

    IDataBase& fDefaults;
    std::map<UID, Kept> fObjects;
    bool fModified;
    VokLocaleId fLocale;
    const IDocumentFiles* fDocumentFiles;
    const IFileDrawing* fFileDrawing;
    std::filesystem::path fSettingsFolder;
    std::filesystem::path fFolder;
};

std::unique_ptr<Application> gApp;
std::unique_ptr<StartedState> gStarted;

class AppEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        gApp = Application::Start({.modulePath = QUIRE_MODULE_PATH});
        gStarted = std::make_unique<StartedState>(*gApp->GetDefaultsDataBase());
    }
    void TearDown() override
    {
        UndoHistory::Clear();
        // The snapshot holds references to objects of the application's database, so it is
        // released while the application still lives.
        gStarted.reset();
        gApp.reset();
    }
};

// Registered during static initialisation, before the tests run; GoogleTest owns the environment
// and deletes it.
[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);
} // namespace

Application& TheApp()
{
    // Valid only between the environment's SetUp and TearDown.
    return *gApp;
}

void AppTest::SetUp()
{
    gStarted->Restore();
}

void AppTest::TearDown()
{
    UndoHistory::Clear();
}
