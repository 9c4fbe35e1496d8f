// The host's copying of items and of master spreads between documents.

#include "app/document/StoredDocument.h"
#include "app/items/ItemClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICopyItemsCmdData.h"
#include "host/data/IObjectRefData.h"
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/layers/ILayerList.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/MasterMatching.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

ErrorCode Copy(const UIDList& items, const UIDRef& parent, UIDList* copies = nullptr)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCopyItemsCmdBoss));
    CmdUtils::DataOf<ICopyItemsCmdData>(cmd.get())->Set(cmd.get(), &items, &parent, 0);
    const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
    if (copies)
        *copies = cmd->GetItemList();
    return result;
}

UID ChildAt(IDataBase* db, UID parent, int32 index)
{
    return InterfacePtr<IHierarchy>(db, parent)->GetChildUID(index);
}

UID MasterOf(IDataBase* db, UID item)
{
    return InterfacePtr<IMasterItemLink>(db, item)->GetMasterItemUID();
}

int32 CountOverrides(IDataBase* db, UID master)
{
    return InterfacePtr<IMasterItemOverrides>(db, master)->CountOverrides();
}

/// A master spread with one frame, and a spread of one page whose frame overrides it.
struct Override {
    UID master, masterItem, spread, page, content, item;
};

Override AddOverride(SpreadFixture& doc)
{
    IDataBase* db = doc.DataBase();
    const UID layer = doc.DocumentLayers()[0];
    Override o;
    o.master = doc.AddMasterSpread({{0, 0, 300, 400}});
    o.masterItem = doc.AddFrame(doc.SpreadLayer(o.master, layer, false), {0, 0, 10, 10});
    o.spread = doc.AddSpread({{0, 0, 300, 400}});
    o.page = doc.Spread(o.spread)->GetPageUIDAt(0);
    o.content = doc.SpreadLayer(o.spread, layer, false);
    o.item = doc.AddFrame(o.content, {0, 0, 10, 10});
    QueryUtils<IMasterOverrideUtils>()->LinkOverride({db, o.masterItem}, {db, o.item}, {db, o.page});
    return o;
}

class CopyItemsCmdTest : public AppTest { };

TEST_F(CopyItemsCmdTest, AFrameIsCopiedWithItsContentOntoTheEndOfTheParent)
{
    SpreadFixture doc;
    IDataBase* db = doc.DataBase();
    const UID layer = doc.DocumentLayers()[0];
    const UID spread = doc.AddSpread({{0, 0, 300, 400}});
    const UID content = doc.SpreadLayer(spread, layer, false);
    const UID frame = doc.AddFrame(content, {10, 10, 50, 50});
    const UID inner = doc.AddChild(frame, kFrameItemBoss);
    const UID resident = doc.AddFrame(content, {0, 0, 5, 5});

    UIDList copies;
    ASSERT_EQ(Copy(UIDList(db, {frame}), {db, content}, &copies), kNoError);
    ASSERT_EQ(copies.Length(), 1);
    EXPECT_EQ(ChildAt(db, content, 1), resident);
    EXPECT_EQ(ChildAt(db, content, 2), copies[0]);
    const UID innerCopy = ChildAt(db, copies[0], 0);
    EXPECT_NE(innerCopy, inner);
    EXPECT_EQ(db->GetClass(innerCopy), kFrameItemBoss);
    EXPECT_EQ(ChildAt(db, frame, 0), inner);
}

TEST_F(CopyItemsCmdTest, RefusesItemsItCannotCopyBeforeMakingAnything)
{
    SpreadFixture doc;
    IDataBase* db = doc.DataBase();
    const UID spread = doc.AddSpread({{0, 0, 300, 400}});
    const UID content = doc.SpreadLayer(spread, doc.DocumentLayers()[0], false);
    const UID frame = doc.AddFrame(content, {10, 10, 50, 50});
    const UID loose = db->NewObject(kFrameItemBoss);
    const struct {
        UIDList items;
        UIDRef parent;
    } kCases[] = {
        {UIDList(db, {loose}), {db, content}},
        {UIDList(db, {frame, frame}), {db, content}},
        {UIDList(db, {frame}), {db, kInvalidUID}},
        {UIDList(db, {frame}), {db, frame}},
    };
    for (const auto& c : kCases) {
        const int32 before = db->CountObjects();
        EXPECT_EQ(Copy(c.items, c.parent), kGenericFailure);
        EXPECT_EQ(db->CountObjects(), before);
    }
}

TEST_F(CopyItemsCmdTest, ACopiedOverrideStaysAnOverrideButAMasterItemsCopyHasNone)
{
    SpreadFixture doc;
    IDataBase* db = doc.DataBase();
    const Override o = AddOverride(doc);

    UIDList copies;
    ASSERT_EQ(Copy(UIDList(db, {o.item}), {db, o.content}, &copies), kNoError);
    EXPECT_EQ(MasterOf(db, copies[0]), o.masterItem);
    EXPECT_EQ(CountOverrides(db, o.masterItem), 2);
    ASSERT_EQ(Copy(UIDList(db, {o.masterItem}), {db, o.content}, &copies), kNoError);
    EXPECT_EQ(CountOverrides(db, copies[0]), 0);
}

TEST_F(CopyItemsCmdTest, AMasterSpreadIsMadeInAnotherDocumentWithItsPagesLayersAndItems)
{
    SpreadFixture source;
    const UID extra = source.AddDocumentLayer("Extra");
    // Laid out as a document's masters are, about the spread's origin, where the new master
    // keeps it.
    const UID master = source.AddMasterSpread({{-300, -200, 0, 200}, {0, -200, 300, 200}});
    InterfacePtr<IMasterSpreadNaming>(source.DataBase(), master)->SetPrefix(VokString("B"));
    const UID item = source.AddFrame(source.SpreadLayer(master, extra, false), {20, -190, 100, -110});
    SpreadFixture target;
    IDataBase* db = target.DataBase();
    const int32 layersBefore = InterfacePtr<ILayerList>(db, db->GetRootUID())->CountLayers();

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateMasterSpreadCmdBoss));
    cmd->SetItemList(UIDList(source.DataBase(), {master}));
    CmdUtils::DataOf<IObjectRefData>(cmd.get())->Set({db, db->GetRootUID()}, nullptr);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);

    const UID made = cmd->GetItemList().First();
    EXPECT_EQ(InterfacePtr<IDocMasterSpreads>(db, db->GetRootUID())->FindMasterSpreadIndex(made), 0);
    EXPECT_EQ(InterfacePtr<IMasterSpreadNaming>(db, made)->GetName().GetText(), "B-Master");
    EXPECT_EQ(target.Spread(made)->CountPages(), 2);
    InterfacePtr<ILayerList> layers(db, db->GetRootUID());
    EXPECT_EQ(layers->CountLayers(), layersBefore + 1);
    const UID copiedLayer = layers->FindLayerByName(VokString("Extra"));
    const UID copy = ChildAt(db, target.SpreadLayer(made, copiedLayer, false), 0);
    auto bounds = QueryUtils<IItemBoundsUtils>();
    EXPECT_EQ(bounds->GetItemBounds({db, copy}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath),
        bounds->GetItemBounds(
            {source.DataBase(), item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath));
    // The target remembers which source item the master's item came from, and on which page.
    const DuplicatedItemMap& map = *InterfacePtr<IDuplicatedItemMap>(db, db->GetRootUID())->GetItemMap();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].key, (MasterPageItemInfo{source.Spread(master)->GetPageUIDAt(1), item}));
    EXPECT_EQ(map[0].value, (MasterPageItemInfo{target.Spread(made)->GetPageUIDAt(1), copy}));
}

TEST_F(CopyItemsCmdTest, AcrossDocumentsAnOverrideFollowsOnlyALiveCopyOfItsMasterItem)
{
    SpreadFixture source;
    IDataBase* from = source.DataBase();
    const Override o = AddOverride(source);
    SpreadFixture target;
    IDataBase* db = target.DataBase();
    const UID into
        = target.SpreadLayer(target.AddSpread({{0, 0, 300, 400}}), target.DocumentLayers()[0], false);

    ICommandSequence* step = CmdUtils::BeginCommandSequence();
    const UID newMaster = FindOrCreateMatchingMaster(db, from, o.master);
    ASSERT_EQ(CmdUtils::EndCommandSequence(step), kNoError);
    const UID masterCopy = ChildAt(db, target.SpreadLayer(newMaster, target.DocumentLayers()[0], false), 0);
    UIDList copies;
    ASSERT_EQ(Copy(UIDList(from, {o.item}), {db, into}, &copies), kNoError);
    EXPECT_EQ(MasterOf(db, copies[0]), masterCopy);

    // Once the master's copy is undone, a new copy of the override overrides nothing.
    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_FALSE(db->IsValidUID(masterCopy));
    ASSERT_EQ(Copy(UIDList(from, {o.item}), {db, into}, &copies), kNoError);
    EXPECT_EQ(MasterOf(db, copies[0]), kInvalidUID);
}

TEST_F(CopyItemsCmdTest, MasterLinksAndTheItemMapSurviveStoringTheDocument)
{
    SpreadFixture doc;
    IDataBase* db = doc.DataBase();
    const Override o = AddOverride(doc);
    InterfacePtr<IMasterItemLink>(db, o.item)->SetLinkList({3, 7});
    // Source UIDs of another document need not name anything here.
    InterfacePtr<IDuplicatedItemMap>(db, db->GetRootUID())
        ->SetItemMap({{{UID(70000), UID(70001)}, {o.page, o.item}}});

    StoredDocument stored;
    ASSERT_TRUE(CaptureDocument(*db, ProgramDocumentFormat(), stored));
    DocumentFileResult result;
    std::unique_ptr<IDataBase> back = RestoreDocument(stored, ProgramDocumentFormat(), "back", result);
    ASSERT_TRUE(back) << result.error;
    StoredDocument again;
    ASSERT_TRUE(CaptureDocument(*back, ProgramDocumentFormat(), again));
    ASSERT_EQ(again.objects.size(), stored.objects.size());
    EXPECT_EQ(again.records, stored.records);
    EXPECT_EQ(MasterOf(back.get(), o.item), o.masterItem);
    MasterLinkList links;
    InterfacePtr<IMasterItemLink>(back.get(), o.item)->GetLinkList(links);
    EXPECT_EQ(links, (MasterLinkList{3, 7}));
    EXPECT_EQ(CountOverrides(back.get(), o.masterItem), 1);
    EXPECT_EQ(InterfacePtr<IDuplicatedItemMap>(back.get(), back->GetRootUID())->GetItemMap()->size(), 1u);
}

} // namespace
