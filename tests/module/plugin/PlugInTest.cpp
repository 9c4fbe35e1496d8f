#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace {

struct HandedRecord {
    PluginID plugin;
    ImplementationID id;
    CreateImplementationFn create;
    ReadWriteImplementationFn readWrite;
    void* reserved1;
    void* reserved2;
};

std::vector<HandedRecord> gHanded;

/// An object model that only writes down what a plug-in hands it.
class RecordingObjectModel final : public CVokUnknown<IObjectModel> {
public:
    explicit RecordingObjectModel(Boss* boss)
        : CVokUnknown<IObjectModel>(boss)
    {
    }
    void AddImplementation(PluginID plugin, ImplementationID id, CreateImplementationFn create,
        DestroyImplementationFn, SizeImplementationFn, ReadWriteImplementationFn readWrite, void* r1,
        void* r2) override
    {
        gHanded.push_back({plugin, id, create, readWrite, r1, r2});
    }
    void AddClass(ClassID, ClassID, std::span<const BossEntry>) override { }
    bool IsImplementationRegistered(ImplementationID) const override { return false; }
    bool IsClassDefined(ClassID) const override { return false; }
    bool CanCreate(ClassID) const override { return false; }
    PluginID GetImplementationPlugin(ImplementationID) const override { return kInvalidPlugin; }
    bool ClassHasInterface(ClassID, VokIID) const override { return false; }
    std::vector<ImplementationID> GetConflicts() const override { return {}; }
};

class RecordingSession final : public CVokUnknown<ISession> {
public:
    explicit RecordingSession(Boss* boss)
        : CVokUnknown<ISession>(boss)
    {
    }
    IDataBase* GetDefaultsDataBase() const override { return nullptr; }
    UIDRef GetWorkspaceRef() const override { return {}; }
};

constexpr ClassID kRecordingSessionBoss{0x7f0101};
constexpr ImplementationID kRecordingObjectModelImpl{0x7f0101};
constexpr ImplementationID kRecordingSessionImpl{0x7f0102};

/// What the module hands to the session's object model when asked to register as plugin.
std::vector<HandedRecord> RecordRegistration(PluginID plugin)
{
    IObjectModel& model = TheObjectModel();
    if (!model.IsClassDefined(kRecordingSessionBoss)) {
        model.AddImplementation(kInvalidPlugin, kRecordingObjectModelImpl,
            &CreateInPlace<RecordingObjectModel>, &DestroyInPlace<RecordingObjectModel>,
            &SizeOfImplementation<RecordingObjectModel>, nullptr, nullptr, nullptr);
        model.AddImplementation(kInvalidPlugin, kRecordingSessionImpl, &CreateInPlace<RecordingSession>,
            &DestroyInPlace<RecordingSession>, &SizeOfImplementation<RecordingSession>, nullptr, nullptr,
            nullptr);
        const BossEntry entries[]
            = {{IObjectModel::kIID, kRecordingObjectModelImpl}, {ISession::kIID, kRecordingSessionImpl}};
        model.AddClass(kRecordingSessionBoss, kInvalidClass, entries);
    }
    InterfacePtr<ISession> session(
        static_cast<ISession*>(CreateObject(kRecordingSessionBoss, ISession::kIID)));
    ISession* running = GetExecutionContextSession();
    gHanded.clear();
    SetExecutionContextSession(session.get());
    TheApp().GetPageModule()->RegisterWithHost(plugin);
    SetExecutionContextSession(running);
    return std::exchange(gHanded, {});
}

class PlugInTest : public AppTest { };

TEST_F(PlugInTest, RegistrationHandsEveryRecordOverOnceWithTheGivenPlugin)
{
    const PluginID given{0x777};
    const std::vector<HandedRecord> handed = RecordRegistration(given);
    ASSERT_FALSE(handed.empty());

    std::set<ImplementationID> ids;
    for (const HandedRecord& r : handed) {
        EXPECT_EQ(r.plugin, given);
        EXPECT_TRUE(ids.insert(r.id).second) << "twice: " << r.id.Get();
        EXPECT_EQ(r.reserved1, nullptr);
        EXPECT_EQ(r.reserved2, nullptr);
        EXPECT_EQ(r.create(nullptr, nullptr), nullptr);
        const bool inRange = (r.id.Get() >= 0x501 && r.id.Get() <= 0x5ff)
            || (r.id.Get() >= 0x2221e && r.id.Get() <= 0x2222e);
        EXPECT_TRUE(inRange) << r.id.Get();
        // At start-up the same records reached the application's object model.
        EXPECT_EQ(TheObjectModel().GetImplementationPlugin(r.id), kPageModelPluginID) << r.id.Get();
    }

    auto find = [&](ImplementationID id) {
        return std::find_if(handed.begin(), handed.end(), [&](const HandedRecord& r) { return r.id == id; });
    };
    for (ImplementationID persistent : {kSpreadListImpl, kLayoutObjectImpl})
        EXPECT_NE(find(persistent)->readWrite, nullptr) << persistent.Get();
    for (ImplementationID transient :
        {kPageSizesStandardImpl, kPageSizesServiceImpl, kSetLayoutPolicyCmdDataImpl})
        EXPECT_EQ(find(transient)->readWrite, nullptr) << transient.Get();

    // One source file registers the preset lists in this order; they come back reversed.
    const ImplementationID registered[] = {kPageSizesStandardImpl, kPageSizesMetricImpl,
        kPageSizesMetricHalfImpl, kPageSizesCDImpl, kPageSizesOvelImpl, kPageSizesDynamicDocumentImpl};
    auto first = find(registered[std::size(registered) - 1]);
    ASSERT_LE(std::distance(first, handed.end()), std::ptrdiff_t(handed.size()));
    ASSERT_GE(std::distance(first, handed.end()), std::ptrdiff_t(std::size(registered)));
    for (std::size_t i = 0; i < std::size(registered); ++i)
        EXPECT_EQ(first[std::ptrdiff_t(i)].id, registered[std::size(registered) - 1 - i]);
}

TEST_F(PlugInTest, NothingIsRegisteredWithoutASession)
{
    ISession* running = GetExecutionContextSession();
    gHanded.clear();
    SetExecutionContextSession(nullptr);
    TheApp().GetPageModule()->RegisterWithHost(PluginID{0x777});
    SetExecutionContextSession(running);
    EXPECT_TRUE(gHanded.empty());
    EXPECT_EQ(TheApp().GetPageModule()->GetPluginIdentity(), kPageModelPluginID);
}

TEST_F(PlugInTest, TheResourceFileIsTheModuleWhateverTheCurrentFolder)
{
    const std::filesystem::path module = std::filesystem::absolute(QUIRE_MODULE_PATH).lexically_normal();
    const std::filesystem::path before = std::filesystem::current_path();
    for (const std::filesystem::path& folder :
        {std::filesystem::temp_directory_path(), module.parent_path()}) {
        std::filesystem::current_path(folder);
        QivFile file;
        EXPECT_EQ(TheApp().GetPageModule()->GetResourceLocation(&file), &file);
        EXPECT_EQ(file.GetPath(), module);
        EXPECT_TRUE(file.Exists());
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(TheApp().GetPageModule()->GetResourceLocation(nullptr), nullptr);
}

} // namespace
