#include "app/resources/BossTables.h"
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
#include <map>
#include <set>
#include <vector>

namespace {

// Holds what AddImplementation receives, except for the destroy and size functions, which no test
// here looks at.
struct HandedRecord {
    PluginID plugin;
    ImplementationID id;
    CreateImplementationFn create;
    ReadWriteImplementationFn readWrite;
    void* reserved1;
    void* reserved2;
};

// Global because the recorder is created through the object model, which leaves a test no direct
// way to give it a list of its own.
std::vector<HandedRecord> gHanded;

/// The entries each class was given, in the order given.
std::vector<std::pair<ClassID, BossEntry>> gClassEntries;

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
    // The parent class is ignored. The entries are copied one by one, since a span only points at
    // storage that belongs to the caller.
    void AddClass(ClassID cls, ClassID, std::span<const BossEntry> entries) override
    {
        for (const BossEntry& e : entries)
            gClassEntries.emplace_back(cls, e);
    }
    // This and the queries below give the answers of an empty model, even for something handed
    // over a moment ago. Code that asks before it registers is thus never held back.
    bool IsImplementationRegistered(ImplementationID) const override { return false; }
    bool IsClassDefined(ClassID) const override { return false; }
    bool CanCreate(ClassID) const override { return false; }
    PluginID GetImplementationPlugin(ImplementationID) const override { return kInvalidPlugin; }
    bool ClassHasInterface(ClassID, VokIID) const override { return false; }
    std::vector<ImplementationID> GetConflicts() const override { return {}; }
};

// Just enough of a session to be made current: it has no defaults database and its workspace
// reference is empty.
class RecordingSession final : public CVokUnknown<ISession> {
public:
    explicit RecordingSession(Boss* boss)
        : CVokUnknown<ISession>(boss)
    {
    }
    IDataBase* GetDefaultsDataBase() const override { return nullptr; }
    UIDRef GetWorkspaceRef() const override { return {}; }
};

// The boss and the first implementation share a number, which is no clash because classes and
// implementations have separate ID types.
constexpr ClassID kRecordingSessionBoss{0x7f0101};
constexpr ImplementationID kRecordingObjectModelImpl{0x7f0101};
constexpr ImplementationID kRecordingSessionImpl{0x7f0102};

/// A session whose object model only writes down what it is handed.
InterfacePtr<ISession> MakeRecordingSession()
{
    IObjectModel& model = TheObjectModel();
    // The class is added to the application's real object model and stays there, so the guard lets
    // only the first call define it. Later calls just create another object.
    if (!model.IsClassDefined(kRecordingSessionBoss)) {
        // The owner is kInvalidPlugin, so neither recorder implementation counts as one of the
        // page module's.
        model.AddImplementation(kInvalidPlugin, kRecordingObjectModelImpl,
            &CreateInPlace<RecordingObjectModel>, &DestroyInPlace<RecordingObjectModel>,
            &SizeOfImplementation<RecordingObjectModel>, nullptr, nullptr, nullptr);
        model.AddImplementation(kInvalidPlugin, kRecordingSessionImpl, &CreateInPlace<RecordingSession>,
            &DestroyInPlace<RecordingSession>, &SizeOfImplementation<RecordingSession>, nullptr, nullptr,
            nullptr);
        // Both interfaces sit on one boss, so asking the session for its object model leads to the
        // recorder.
        const BossEntry entries[]
            = {{IObjectModel::kIID, kRecordingObjectModelImpl}, {ISession::kIID, kRecordingSessionImpl}};
        model.AddClass(kRecordingSessionBoss, kInvalidClass, entries);
    }
    return InterfacePtr<ISession>(
        static_cast<ISession*>(CreateObject(kRecordingSessionBoss, ISession::kIID)));
}

/// What the module hands to the session's object model when asked to register as plugin.
std::vector<HandedRecord> RecordRegistration(PluginID plugin)
{
    // The session is created while the running one is still current; the swap comes only
    // afterwards.
    InterfacePtr<ISession> session = MakeRecordingSession();
    ISession* running = GetExecutionContextSession();
    // Drops whatever an earlier recording may have left behind, so the result holds this
    // registration alone.
    gHanded.clear();
    SetExecutionContextSession(session.get());
    TheApp().GetPageModule()->RegisterWithHost(plugin);
    // Put back before any expectation runs, so that a failing check cannot leave the recording
    // session current.
    SetExecutionContextSession(running);
    // Hands the records to the caller and leaves the global list empty in one step.
    return std::exchange(gHanded, {});
}

class PlugInTest : public AppTest { };

TEST_F(PlugInTest, RegistrationHandsEveryRecordOverOnceWithTheGivenPlugin)
{
    // Deliberately not the module's own ID: records that carried kPageModelPluginID instead of the
    // ID passed in would fail the comparison below.
    const PluginID given{0x777};
    // The expected total is exact, so adding or removing an implementation in the module means
    // changing it here as well.
    const std::vector<HandedRecord> handed = RecordRegistration(given);
    // Every implementation of the module, each once.
    ASSERT_EQ(handed.size(), 204u);

    std::set<ImplementationID> ids;
    for (const HandedRecord& r : handed) {
        EXPECT_EQ(r.plugin, given);
        // Together with the exact total, this shows that the records have 204 different IDs, not a
        // smaller set with repeats.
        EXPECT_TRUE(ids.insert(r.id).second) << "twice: " << r.id.Get();
        EXPECT_EQ(r.reserved1, nullptr);
        EXPECT_EQ(r.reserved2, nullptr);
        // Given two null arguments, the create function must return null and not try to build an
        // object.
        EXPECT_EQ(r.create(nullptr, nullptr), nullptr);
        // Two separate blocks of IDs are allowed, both ends included: 0x501 to 0x5ff holds 255 IDs
        // and 0x2221e to 0x2222e holds 17.
        const bool inRange = (r.id.Get() >= 0x501 && r.id.Get() <= 0x5ff)
            || (r.id.Get() >= 0x2221e && r.id.Get() <= 0x2222e);
        EXPECT_TRUE(inRange) << r.id.Get();
        // At start-up the same records reached the application's object model.
        EXPECT_EQ(TheObjectModel().GetImplementationPlugin(r.id), kPageModelPluginID) << r.id.Get();
    }

    // The stored classes: each carries the function that streams it, and no other does.
    EXPECT_EQ(
        std::count_if(handed.begin(), handed.end(), [](const HandedRecord& r) { return r.readWrite; }), 47);

    // Returns an iterator, not a record, because the order check at the end of this test walks on
    // from the place it finds.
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
    // Starts at the implementation registered last, which should be the first of the group to come
    // back.
    auto first = find(registered[std::size(registered) - 1]);
    ASSERT_LE(std::distance(first, handed.end()), std::ptrdiff_t(handed.size()));
    // At least six records must follow from here, or the loop below would index past the end of
    // the list.
    ASSERT_GE(std::distance(first, handed.end()), std::ptrdiff_t(std::size(registered)));
    // For i = 0 this expects registered[5], the dynamic document list, and for i = 5
    // registered[0], the standard list.
    for (std::size_t i = 0; i < std::size(registered); ++i)
        EXPECT_EQ(first[std::ptrdiff_t(i)].id, registered[std::size(registered) - 1 - i]);
}

TEST_F(PlugInTest, EveryImplementationIsOnABossTheApplicationCanMake)
{
    // The application's boss tables, as they are handed to an object model.
    InterfacePtr<IObjectModel> recorder(MakeRecordingSession(), IObjectModel::kIID);
    // Emptied first, because other code may have handed classes to a recorder before this test.
    gClassEntries.clear();
    DefineBossClasses(*recorder);
    // A later entry for the same interface of a class replaces the earlier one.
    std::map<std::pair<uint32, uint32>, ImplementationID> layout;
    // The key is the pair of class and interface, so assigning again overwrites the earlier
    // implementation. One that appears only in a replaced entry is then on no class at all. The
    // list taken out by the exchange lives until the loop ends.
    for (const auto& [cls, entry] : std::exchange(gClassEntries, {}))
        layout[{cls.Get(), entry.iid.Get()}] = entry.impl;
    // The same table turned round: from an implementation to the classes that carry it.
    std::map<uint32, std::vector<ClassID>> classesOf;
    for (const auto& [key, impl] : layout)
        classesOf[impl.Get()].push_back(ClassID{key.first});

    for (const HandedRecord& r : RecordRegistration(kPageModelPluginID)) {
        // An implementation on no class gets an empty list here. any_of is false for an empty
        // list, so that case fails with "0 classes" in the message. The classes come from the
        // recorded tables, but whether they can be made is asked of the real object model.
        const std::vector<ClassID>& classes = classesOf[r.id.Get()];
        EXPECT_TRUE(std::any_of(
            classes.begin(), classes.end(), [](ClassID cls) { return TheObjectModel().CanCreate(cls); }))
            << "on no boss the application can make: " << std::hex << r.id.Get() << " (" << classes.size()
            << " classes)";
    }
}

// Every class of the page and spread commands that the module registers, by its
// implementation ID. None of them is stored with a document.
const struct {
    // A plain number, so that it can be compared with what ImplementationID::Get() returns.
    uint32 id;
    // Used only to name the entry in a failure message; nothing checks it against the module.
    const char* name;
} kPageCommandRecords[] = {
    {0x52b, "SetColumnGutterCmd"},
    {0x2221f, "SetOptionalPageCmd"},
    {0x529, "SetPageColumnsCmd"},
    {0x526, "SetPageMarginsCmd"},
    {0x525, "AdjustSpreadTransformCmd"},
    {0x58d, "ApplyMasterCmdData"},
    {0x5bd, "CreatePageFromPageCmd"},
    {0x57a, "CreateSpreadFromSpreadCmd"},
    {0x512, "DeletePageCmd"},
    {0x510, "DeleteSpreadCmd"},
    {0x5bb, "DuplicatePageCmd"},
    {0x5bc, "DuplicatePageCmdData"},
    {0x524, "DuplicateSpreadCmd"},
    {0x579, "DuplicateSpreadCmdData"},
    {0x5c2, "DuplicateSpreadColorLabelResponder"},
    {0x5b3, "DuplicateSpreadMarColResponder"},
    {0x5b9, "DuplicateSpreadResponder"},
    {0x5b8, "DuplicateSpreadScriptLabelResponder"},
    {0x5b1, "DuplicateSpreadSignalData"},
    {0x5b2, "DuplicateSpreadSignalRespService"},
    {0x539, "MoveColumnGuideCmd"},
    {0x53a, "MoveColumnGuideCmdData"},
    {0x514, "MovePageCmd"},
    {0x515, "MovePageData"},
    {0x511, "MoveSpreadCmd"},
    {0x5a3, "MoveToSpreadCmd"},
    {0x516, "NewPageCmd"},
    {0x587, "NewPageSetSpreadCmd"},
    {0x50e, "NewSpreadCmd"},
    {0x536, "NewSpreadCmdData"},
    {0x513, "PageCmdData"},
    {0x51f, "PrivateAddItemsToSpreadCmd"},
    {0x583, "PrivateDeletePageCmd"},
    {0x5a0, "PrivateInsertSpreadCmd"},
    {0x584, "PrivateMovePageCmd"},
    {0x582, "PrivateNewPageCmd"},
    {0x5a1, "PrivateSetIslandSpreadCmd"},
    {0x5b4, "PrivateInsertPagesInSpreadCmd"},
    {0x577, "PrivateMovePageInHierarchyCmd"},
    {0x51e, "PrivateRemoveItemsFromSpreadCmd"},
    {0x589, "SetBindingLocationCmd"},
    {0x588, "SetIslandSpreadCmd"},
    {0x580, "SetPageBindingCmd"},
    {0x596, "SetPageCmd"},
    {0x5fd, "SetPageColorLabelCmd"},
    {0x5b7, "SetPageColumnsValidCmd"},
    {0x5b6, "SetPageMarginsValidCmd"},
    {0x522, "SetPageSizeCmd"},
    {0x2222e, "SetPagesPerSpreadCmd"},
    {0x517, "SetSpreadCmd"},
    {0x5f5, "SetSpreadCommandData"},
    {0x586, "ShuffleCmdData"},
    {0x585, "ShufflePagesCmd"},
    {0x5f8, "DeleteSpreadOrMasterObs"},
    {0x5ba, "BindingLocOpenDocResponder"},
    {0x59f, "MarginsColumnsNewDocResponder"},
    {0x575, "OverlapNewDocResponder"},
    {0x599, "PageSetupNewDocResponder"},
    {0x576, "OverlapOpenDocResponder"},
};

TEST_F(PlugInTest, EachPageCommandClassHasOneRecordWithoutAStreamFunction)
{
    // Records are grouped by ID, so a class registered twice shows up as a list of two instead of
    // hiding the first.
    std::map<uint32, std::vector<HandedRecord>> records;
    for (const HandedRecord& r : RecordRegistration(kPageModelPluginID))
        records[r.id.Get()].push_back(r);

    std::set<uint32> ids;
    for (const auto& expected : kPageCommandRecords) {
        SCOPED_TRACE(expected.name);
        // Guards the table itself: an ID entered twice would otherwise pass unnoticed.
        EXPECT_TRUE(ids.insert(expected.id).second);
        // Looking up an ID that was never registered gives an empty list. The assertion stops the
        // test there, before front() is called on it.
        ASSERT_EQ(records[expected.id].size(), 1u);
        EXPECT_EQ(records[expected.id].front().readWrite, nullptr);
    }
    EXPECT_EQ(ids.size(), std::size(kPageCommandRecords));
}

TEST_F(PlugInTest, NothingIsRegisteredWithoutASession)
{
    ISession* running = GetExecutionContextSession();
    // Cleared first, so that the empty list checked at the end does not depend on what earlier
    // tests recorded.
    gHanded.clear();
    SetExecutionContextSession(nullptr);
    TheApp().GetPageModule()->RegisterWithHost(PluginID{0x777});
    // Comes before the expectations, as the rest of the program needs a current session whatever
    // the outcome.
    SetExecutionContextSession(running);
    EXPECT_TRUE(gHanded.empty());
    // The ID passed to RegisterWithHost does not change the module's own identity, which is still
    // kPageModelPluginID after a call with 0x777.
    EXPECT_EQ(TheApp().GetPageModule()->GetPluginIdentity(), kPageModelPluginID);
}

TEST_F(PlugInTest, TheResourceFileIsTheModuleWhateverTheCurrentFolder)
{
    // Made absolute before the folder changes, because a relative path would afterwards point
    // somewhere else. It is also normalised, since paths compare element by element and a leftover
    // ".." would make equal places differ.
    const std::filesystem::path module = std::filesystem::absolute(QUIRE_MODULE_PATH).lexically_normal();
    const std::filesystem::path before = std::filesystem::current_path();
    // One folder has nothing to do with the module and the other is its own, so a location worked
    // out from the current folder could not be right in both.
    for (const std::filesystem::path& folder :
        {std::filesystem::temp_directory_path(), module.parent_path()}) {
        std::filesystem::current_path(folder);
        QivFile file;
        // The function returns the pointer it was given once the file is filled in, and null when
        // given null, as the last line of the test checks.
        EXPECT_EQ(TheApp().GetPageModule()->GetResourceLocation(&file), &file);
        EXPECT_EQ(file.GetPath(), module);
        EXPECT_TRUE(std::filesystem::exists(file.GetPath()));
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(before);
    EXPECT_EQ(TheApp().GetPageModule()->GetResourceLocation(nullptr), nullptr);
}

} // namespace
