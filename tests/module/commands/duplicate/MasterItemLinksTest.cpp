// Master item links when a spread's items are copied into another document.

#include "module/commands/duplicate/MasterItemLinks.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/MasterMatching.h"
#include "module/commands/duplicate/LayerCopying.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

UID MasterOf(IDataBase* db, UID item)
{
    InterfacePtr<IMasterItemLink> link(db, item);
    return link ? link->GetMasterItemUID() : kInvalidUID;
}

/// The overrides of a master item, as (item, page) pairs.
std::vector<std::pair<UID, UID>> Overrides(IDataBase* db, UID master)
{
    InterfacePtr<IMasterItemOverrides> overrides(db, master);
    std::vector<std::pair<UID, UID>> out;
    for (int32 i = 0; overrides && i < overrides->CountOverrides(); ++i) {
        UID item = kInvalidUID, page = kInvalidUID;
        overrides->GetOverride(item, i, page);
        out.emplace_back(item, page);
    }
    return out;
}

UID OnlyChild(IDataBase* db, UID parent)
{
    InterfacePtr<IHierarchy> node(db, parent);
    return node->GetChildCount() == 1 ? node->GetChildUID(0) : kInvalidUID;
}

void Link(IDataBase* db, UID master, UID item, UID page)
{
    QueryUtils<IMasterOverrideUtils>()->LinkOverride({db, master}, {db, item}, {db, page});
}

void ApplyMaster(IDataBase* db, UID page, UID master)
{
    ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(db, page)->SetMasterSpreadUID(master));
}

/// A document with a master whose item is overridden on the page of a spread based on it.
struct Overridden {
    /// firstUID: where the document's own objects start, so that its UIDs differ from another's.
    explicit Overridden(UID firstUID = kInvalidUID)
    {
        if (firstUID != kInvalidUID)
            db()->SetNextUID(firstUID);
        layer = doc.DocumentLayers()[0];
        master = doc.AddMasterSpread({{0, 0, 300, 400}});
        masterItem = doc.AddFrame(doc.SpreadLayer(master, layer, false), {20, 20, 100, 100});
        spread = doc.AddSpread({{0, 0, 300, 400}});
        page = doc.Spread(spread)->GetPageUIDAt(0);
        ApplyMaster(db(), page, master);
        overrideItem = doc.AddFrame(doc.SpreadLayer(spread, layer, false), {20, 20, 100, 100});
        Link(db(), masterItem, overrideItem, page);
    }
    IDataBase* db() const { return doc.DataBase(); }
    SpreadFixture doc;
    UID layer, master, masterItem, spread, page, overrideItem;
};

/// Every reference that the objects of db store.
std::vector<UID> StoredReferences(const IDataBase& db)
{
    std::vector<UID> refs;
    db.ForEachObject([&](UID, Boss& boss) {
        for (int32 slot = 0; slot < boss.CountImplementations(); ++slot) {
            IVokStream out = IVokStream::ForWriting();
            out.SetUIDMap([&](UID ref) {
                refs.push_back(ref);
                return ref;
            });
            boss.ReadWriteSlot(slot, out);
        }
    });
    return refs;
}

class MasterItemLinksTest : public AppTest { };

// The two passes of a duplication into another document: copies made and recorded in the
// map, the page's master found or made in the target, then the copies linked.
TEST_F(MasterItemLinksTest, ACopiedOverridePointsAtTheCopyOfItsMasterItemInTheTarget)
{
    constexpr UID kSourceUIDs{100000};
    Overridden s(kSourceUIDs);
    SpreadFixture target;
    IDataBase* db = target.DataBase();
    const UID to = target.AddSpread({{0, 0, 300, 400}});
    const UID newPage = target.Spread(to)->GetPageUIDAt(0);
    ASSERT_TRUE(QueryUtils<IMasterOverrideUtils>()->IsItemMapEnabled(db));
    InterfacePtr<IDuplicatedItemMap> map(db, db->GetRootUID());
    DuplicatedItemMap working = *map->GetItemMap();
    DuplicatedItemMap written = working;

    CmdUtils::AutoUndoSequencePtr step(db);
    LayerTracker tracker({db, to});
    DuplicateManipulator copier(&tracker, kFalse);
    CollectLayerCommands(*s.doc.Spread(s.spread), tracker, copier);
    ASSERT_EQ(copier.GetCommands().size(), 1u);
    ASSERT_EQ(CmdUtils::ProcessCommand(copier.GetCommands()[0].get()), kNoError);
    const UID copy = copier.GetCommands()[0]->GetItemList()[0];
    ReplaceEarlierCopy(db, s.overrideItem, copy, working);
    RecordInItemMap(written, {s.page, s.overrideItem}, {newPage, copy});
    map->SetItemMap(written);
    // Before its master exists in the target, the copy overrides nothing there.
    EXPECT_EQ(MasterOf(db, copy), kInvalidUID);

    const UID newMaster = FindOrCreateMatchingMaster(db, s.db(), s.master);
    ASSERT_NE(newMaster, kInvalidUID);
    const UID masterCopy = OnlyChild(db, target.SpreadLayer(newMaster, target.DocumentLayers()[0], false));
    LinkToCopiedMaster(s.db(), {db, to}, s.overrideItem, newPage, copy, *map->GetItemMap());

    EXPECT_EQ(MasterOf(db, copy), masterCopy);
    EXPECT_EQ(Overrides(db, masterCopy), (std::vector<std::pair<UID, UID>>{{copy, newPage}}));
    // No reference of the target names an object of the source.
    for (UID ref : StoredReferences(*db))
        EXPECT_TRUE(ref.Get() < kSourceUIDs.Get()
            && (ref == kInvalidUID || ref == kFollowMasterColorUID || db->IsValidUID(ref)))
            << ref.Get();
    // The master's own item in the source keeps its one override.
    EXPECT_EQ(Overrides(s.db(), s.masterItem), (std::vector<std::pair<UID, UID>>{{s.overrideItem, s.page}}));
}

TEST_F(MasterItemLinksTest, ANewCopyTakesOverTheOverridesOfAnEarlierCopyOfTheSameClass)
{
    Overridden t;
    IDataBase* db = t.db();
    const UID newItem = t.doc.AddFrame(t.doc.SpreadLayer(t.master, t.layer, false), {0, 0, 10, 10});
    const UID gone = t.doc.AddFrame(t.doc.SpreadLayer(t.master, t.layer, false), {0, 0, 10, 10});
    db->DeleteObject(gone);
    // Source item 900 was copied to gone, then to masterItem; 901 only to gone.
    DuplicatedItemMap map{{{UID(1), UID(900)}, {t.page, gone}}, {{UID(1), UID(900)}, {t.page, t.masterItem}},
        {{UID(1), UID(901)}, {t.page, gone}}};

    ReplaceEarlierCopy(db, UID(900), newItem, map);
    EXPECT_EQ(MasterOf(db, t.overrideItem), newItem);
    EXPECT_EQ(Overrides(db, newItem), (std::vector<std::pair<UID, UID>>{{t.overrideItem, t.page}}));
    EXPECT_TRUE(Overrides(db, t.masterItem).empty());
    EXPECT_EQ(map.size(), 3u);

    // An earlier copy that is gone leaves the map, and nothing is relinked.
    ReplaceEarlierCopy(db, UID(901), t.masterItem, map);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(MasterOf(db, t.overrideItem), newItem);
}

TEST_F(MasterItemLinksTest, NothingIsLinkedForAnItemWithoutAMasterOrAMasterNeverCopied)
{
    Overridden s;
    SpreadFixture target;
    IDataBase* db = target.DataBase();
    const UID to = target.AddSpread({{0, 0, 300, 400}});
    const UID page = target.Spread(to)->GetPageUIDAt(0);
    const UID copy = target.AddFrame(target.SpreadLayer(to, target.DocumentLayers()[0], false), {0, 0, 9, 9});
    const UID unrelated
        = target.AddFrame(target.SpreadLayer(to, target.DocumentLayers()[0], false), {0, 0, 9, 9});
    const DuplicatedItemMap map{{{s.page, s.overrideItem}, {page, unrelated}}};

    LinkToCopiedMaster(s.db(), {db, to}, s.masterItem, page, copy, map);
    LinkToCopiedMaster(s.db(), {db, to}, s.overrideItem, page, copy, map);
    EXPECT_EQ(MasterOf(db, copy), kInvalidUID);
    EXPECT_TRUE(Overrides(db, unrelated).empty());
}

TEST_F(MasterItemLinksTest, OverridesOnPagesBasedOnTheTargetMasterMoveToTheNewItem)
{
    Overridden s;
    // The target: master t with the earlier copy of the source's master item, and two pages
    // overriding it, one based on t and one based on another master.
    SpreadFixture target;
    IDataBase* db = target.DataBase();
    const UID layer = target.DocumentLayers()[0];
    const UID t = target.AddMasterSpread({{0, 0, 300, 400}});
    const UID elsewhere = target.AddMasterSpread({{0, 0, 300, 400}});
    const UID earlier = target.AddFrame(target.SpreadLayer(t, layer, false), {0, 0, 9, 9});
    const UID newItem = target.AddFrame(target.SpreadLayer(t, layer, false), {0, 0, 9, 9});
    const UID spread = target.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
    const UID based = target.Spread(spread)->GetPageUIDAt(0);
    const UID notBased = target.Spread(spread)->GetPageUIDAt(1);
    ApplyMaster(db, based, t);
    ApplyMaster(db, notBased, elsewhere);
    const UID onBased = target.AddFrame(target.SpreadLayer(spread, layer, false), {0, 0, 9, 9});
    const UID onOther = target.AddFrame(target.SpreadLayer(spread, layer, false), {300, 0, 309, 9});
    Link(db, earlier, onBased, based);
    Link(db, earlier, onOther, notBased);
    const UID masterPage = target.Spread(t)->GetPageUIDAt(0);
    const DuplicatedItemMap map{{{s.page, s.masterItem}, {masterPage, earlier}}};

    // s.overrideItem overrides s.masterItem, whose copy in the target is earlier.
    LinkToCopiedMaster(s.db(), {db, t}, s.overrideItem, masterPage, newItem, map);
    EXPECT_EQ(MasterOf(db, newItem), earlier);
    EXPECT_EQ(MasterOf(db, onBased), newItem);
    EXPECT_EQ(MasterOf(db, onOther), earlier);
}

TEST_F(MasterItemLinksTest, AMasterOverrideAlreadyOnTheTargetStandsForTheSourceItem)
{
    Overridden s;
    SpreadFixture target;
    IDataBase* db = target.DataBase();
    const UID layer = target.DocumentLayers()[0];
    const UID t = target.AddMasterSpread({{0, 0, 300, 400}});
    const UID copyOfMaster = target.AddFrame(target.SpreadLayer(t, layer, false), {0, 0, 9, 9});
    const UID existing = target.AddFrame(target.SpreadLayer(t, layer, false), {0, 0, 9, 9});
    const UID targetPage = target.Spread(t)->GetPageUIDAt(0);
    Link(db, copyOfMaster, existing, targetPage);
    DuplicatedItemMap map{{{s.page, s.masterItem}, {targetPage, copyOfMaster}}};

    MapOverridesOnTarget(s.db(), s.page, s.overrideItem, {db, t}, map);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1].key, (MasterPageItemInfo{s.page, s.overrideItem}));
    EXPECT_EQ(map[1].value, (MasterPageItemInfo{targetPage, existing}));
    // Known already: nothing changes.
    MapOverridesOnTarget(s.db(), s.page, s.overrideItem, {db, t}, map);
    EXPECT_EQ(map.size(), 2u);
}

} // namespace
