// Copying and deleting a spread's items layer by layer, within a document and into another.

#include "module/commands/duplicate/LayerCopying.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/layers/ILayerList.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/IScript.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

namespace {

// Measures in spread coordinates, so a copy on another spread or in another document can be
// compared directly with its source as long as both sit at the same place relative to their
// spreads.
VokRect Bounds(IDataBase* db, UID item)
{
    return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
        {db, item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
}

// Lists direct children only, from index 0 up. The checks below rely on this order being bottom to
// top: a frame added later comes later in the list and lies above the earlier ones.
std::vector<UID> Children(IDataBase* db, UID parent)
{
    InterfacePtr<IHierarchy> node(db, parent);
    std::vector<UID> out;
    for (int32 i = 0; i < node->GetChildCount(); ++i)
        out.push_back(node->GetChildUID(i));
    return out;
}

// Runs the commands in list order and stops at the first error, which it returns, so later
// commands stay unprocessed. An empty list gives kNoError.
ErrorCode ProcessAll(const LayerCommands& commands)
{
    // Declared outside the loop so that it lives until the function returns, on the error path
    // too, and spans all the commands rather than one each.
    CmdUtils::AutoUndoSequencePtr step(nullptr);
    for (const InterfacePtr<ICommand>& cmd : commands)
        if (ErrorCode e = CmdUtils::ProcessCommand(cmd.get()); e != kNoError)
            return e;
    return kNoError;
}

/// A two-page source spread with frames on two layers and a ruler guide; an empty third layer.
struct Source {
    Source()
    {
        first = doc.DocumentLayers()[0];
        second = doc.AddDocumentLayer("Second");
        empty = doc.AddDocumentLayer("Empty");
        // The pages meet at x = 300. By its bounds, lower (10 to 50) and other (100 to 200) lie on
        // the first page, and upper (320 to 360) lies on the second; the page copy test depends on
        // that split.
        spread = doc.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        lower = doc.AddFrame(doc.SpreadLayer(spread, first, false), {10, 10, 50, 50});
        upper = doc.AddFrame(doc.SpreadLayer(spread, first, false), {320, 10, 360, 50});
        other = doc.AddFrame(doc.SpreadLayer(spread, second, false), {100, 100, 200, 200});
        // Passing true to SpreadLayer picks the guide layer that belongs to the same document
        // layer, so first has content and a guide while second has content only.
        guide = doc.AddGuide(doc.SpreadLayer(spread, first, true), true, 100, 0, 300);
        IDataBase* db = doc.DataBase();
        // Each frame gets a different property, a lock, a label or a constraint, so a failed check
        // on a copy points to the one property that was lost.
        InterfacePtr<IItemLockData>(db, lower)->SetLocked(kTrue);
        InterfacePtr<IScript>(db, upper)->SetScriptLabel(VokString("top"));
        InterfacePtr<ILayoutConstraints>(db, other)->SetHorizontalConstraint(5);
    }
    SpreadFixture doc;
    UID first, second, empty, spread, lower, upper, other, guide;
};

class LayerCopyingTest : public AppTest { };

TEST_F(LayerCopyingTest, CopiesEachLayersItemsInOneCommandOntoTheMatchingLayersOfAnotherDocument)
{
    Source s;
    SpreadFixture target;
    const UID to = target.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
    IDataBase* db = target.DataBase();

    // The copier keeps working through a pointer to the tracker, so the tracker is declared first
    // and outlives it.
    LayerTracker tracker({db, to});
    DuplicateManipulator copier(&tracker, kFalse);
    CollectLayerCommands(*s.doc.Spread(s.spread), tracker, copier);

    // Content layers in child order, then the guide layer; each from the top item down.
    ASSERT_EQ(copier.GetCommands().size(), 3u);
    ASSERT_EQ(copier.GetSourceLists().size(), 3u);
    // upper was added after lower and so lies above it, which puts it first in a list that runs
    // from the top down.
    EXPECT_EQ(copier.GetSourceLists()[0], UIDList(s.doc.DataBase(), {s.upper, s.lower}));
    EXPECT_EQ(copier.GetSourceLists()[1], UIDList(s.doc.DataBase(), {s.other}));
    EXPECT_EQ(copier.GetSourceLists()[2], UIDList(s.doc.DataBase(), {s.guide}));
    // The layer that holds items was made once in the target; the empty one was not.
    InterfacePtr<ILayerList> layers(db, db->GetRootUID());
    // The commands have not been processed yet, so finding the layer here shows that collecting
    // them is what creates it.
    const UID second = layers->FindLayerByName(VokString("Second"));
    EXPECT_NE(second, kInvalidUID);
    EXPECT_EQ(layers->FindLayerByName(VokString("Empty")), kInvalidUID);

    ASSERT_EQ(ProcessAll(copier.GetCommands()), kNoError);
    // Once processed, a command's item list holds the copies in the order of its source list:
    // index 0 is the copy of upper, index 1 the copy of lower.
    const UIDList firstCopies = copier.GetCommands()[0]->GetItemList();
    const UID upperCopy = firstCopies[0], lowerCopy = firstCopies[1];
    const UID otherCopy = copier.GetCommands()[1]->GetItemList()[0];
    const UID guideCopy = copier.GetCommands()[2]->GetItemList()[0];
    const UID firstLayer = target.DocumentLayers()[0];
    // The copies keep their stacking order, places, labels, locks and constraints.
    EXPECT_EQ(
        Children(db, target.SpreadLayer(to, firstLayer, false)), (std::vector<UID>{lowerCopy, upperCopy}));
    // The layer found by name in the target has its own UID, so the lookup uses second and not
    // s.second, which belongs to the source document.
    EXPECT_EQ(Children(db, target.SpreadLayer(to, second, false)), (std::vector<UID>{otherCopy}));
    EXPECT_EQ(Children(db, target.SpreadLayer(to, firstLayer, true)), (std::vector<UID>{guideCopy}));
    EXPECT_EQ(Bounds(db, lowerCopy), Bounds(s.doc.DataBase(), s.lower));
    EXPECT_EQ(Bounds(db, upperCopy), Bounds(s.doc.DataBase(), s.upper));
    EXPECT_TRUE(InterfacePtr<IItemLockData>(db, lowerCopy)->IsLocked());
    EXPECT_EQ(InterfacePtr<IScript>(db, upperCopy)->GetScriptLabel().GetText(), "top");
    EXPECT_EQ(InterfacePtr<ILayoutConstraints>(db, otherCopy)->GetHorizontalConstraint(), 5);
    // The guide's owner is the target spread, not the source's.
    EXPECT_EQ(InterfacePtr<IGuideItemData>(db, guideCopy)->GetOwnerSpread(), to);
    // The source is untouched and the pages were not copied as items.
    EXPECT_EQ(Children(db, target.SpreadLayer(to, target.PagesLayer(), false)).size(), 2u);
    EXPECT_EQ(Children(s.doc.DataBase(), s.doc.SpreadLayer(s.spread, s.first, false)).size(), 2u);
}

TEST_F(LayerCopyingTest, OneUndoTakesTheCopiesAndTheNewLayerAway)
{
    Source s;
    SpreadFixture target;
    const UID to = target.AddSpread({{0, 0, 300, 400}});
    IDataBase* db = target.DataBase();
    const DocumentBytes before = StoredBytes(*db);
    // Opened before collecting, because collecting already adds the missing layer to the target.
    // Begun any later, the sequence would not include that change and one undo could not restore
    // the stored bytes.
    ICommandSequence* step = CmdUtils::BeginCommandSequence();
    LayerTracker tracker({db, to});
    DuplicateManipulator copier(&tracker, kFalse);
    CollectLayerCommands(*s.doc.Spread(s.spread), tracker, copier);
    ASSERT_EQ(ProcessAll(copier.GetCommands()), kNoError);
    ASSERT_EQ(CmdUtils::EndCommandSequence(step), kNoError);
    // Without this check the test would also pass if nothing had been copied, since the bytes
    // would match before and after the undo.
    ASSERT_NE(StoredBytes(*db), before);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*db), before);
}

TEST_F(LayerCopyingTest, WithinADocumentCopiesGoOntoTheSameLayersOfTheTarget)
{
    Source s;
    const UID to = s.doc.AddSpread({{0, 500, 300, 900}, {300, 500, 600, 900}});
    IDataBase* db = s.doc.DataBase();
    // Counted before collecting, since that is the step that can add layers; both spreads share
    // these layers, so the number must not change.
    const int32 layersBefore = InterfacePtr<ILayerList>(db, db->GetRootUID())->CountLayers();

    LayerTracker tracker({db, to});
    DuplicateManipulator copier(&tracker, kFalse);
    CollectLayerCommands(*s.doc.Spread(s.spread), tracker, copier);
    ASSERT_EQ(ProcessAll(copier.GetCommands()), kNoError);

    EXPECT_EQ(InterfacePtr<ILayerList>(db, db->GetRootUID())->CountLayers(), layersBefore);
    // Command 1 belongs to the second content layer, as in the copy between documents, so its
    // single item must be the only child there.
    EXPECT_EQ(Children(db, s.doc.SpreadLayer(to, s.second, false)),
        (std::vector<UID>{copier.GetCommands()[1]->GetItemList()[0]}));
    EXPECT_EQ(Children(db, s.doc.SpreadLayer(to, s.first, true)).size(), 1u);
}

TEST_F(LayerCopyingTest, PageAreaOnlyLeavesOutItemsBeyondTheSlugOrBleed)
{
    SpreadFixture doc;
    IDataBase* db = doc.DataBase();
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
    setup->SetBleed({9, 9, 9, 9});
    setup->SetSlug({18, 18, 18, 18});
    const UID layer = doc.DocumentLayers()[0];
    const UID from = doc.AddSpread({{0, 0, 300, 400}});
    const UID to = doc.AddSpread({{0, 500, 300, 900}});
    const UID content = doc.SpreadLayer(from, layer, false);
    // The page ends at x = 300 and the slug reaches 18 further, to 318. This frame starts exactly
    // at 318, past the bleed edge at 309, and still counts as inside; the next one starts at 320
    // and is left out.
    const UID touching = doc.AddFrame(content, {318, 10, 340, 40});
    doc.AddFrame(content, {320, 10, 340, 40});
    const UID onPage = doc.AddFrame(content, {10, 10, 40, 40});

    LayerTracker tracker({db, to});
    // kTrue limits the copy to the page area; the other tests pass kFalse and take items wherever
    // they lie.
    DuplicateManipulator copier(&tracker, kTrue);
    CollectLayerCommands(*doc.Spread(from), tracker, copier);
    ASSERT_EQ(copier.GetSourceLists().size(), 1u);
    // onPage was added last, so it is on top and comes first.
    EXPECT_EQ(copier.GetSourceLists()[0], UIDList(db, {onPage, touching}));
}

TEST_F(LayerCopyingTest, APageCopyTakesOnlyTheItemsOnThatPage)
{
    Source s;
    IDataBase* db = s.doc.DataBase();
    const UID to = s.doc.AddSpread({{0, 500, 300, 900}});
    // Page indexes start at 0, so this is the page from x = 300 to 600.
    const UIDRef secondPage(db, s.doc.Spread(s.spread)->GetPageUIDAt(1));

    DuplicatePageLayerTracker tracker({db, to});
    DuplicatePageManipulator copier(&tracker, secondPage);
    CollectLayerCommands(*s.doc.Spread(s.spread), tracker, copier);
    // Only upper lies on that page. The second content layer and the guide layer have nothing to
    // give, and a layer without matching items gets no command.
    ASSERT_EQ(copier.GetCommands().size(), 1u);
    // The command is not processed here, so its item list still names the source item and not a
    // copy.
    EXPECT_EQ(copier.GetCommands()[0]->GetItemList(), UIDList(db, {s.upper}));
}

TEST_F(LayerCopyingTest, DeletingGivesACommandPerLayerAndKeepsThePages)
{
    Source s;
    IDataBase* db = s.doc.DataBase();
    // Deleting has no separate target, so the tracker is given the same spread that is walked.
    LayerTracker tracker({db, s.spread});
    DeleteManipulator deleter(&tracker);
    CollectLayerCommands(*s.doc.Spread(s.spread), tracker, deleter);
    // One command each for the two content layers with frames and for the guide layer; the empty
    // layer and the pages layer add none.
    ASSERT_EQ(deleter.GetCommands().size(), 3u);
    ASSERT_EQ(ProcessAll(deleter.GetCommands()), kNoError);
    EXPECT_FALSE(db->IsValidUID(s.lower));
    EXPECT_FALSE(db->IsValidUID(s.other));
    EXPECT_FALSE(db->IsValidUID(s.guide));
    EXPECT_EQ(s.doc.Spread(s.spread)->CountPages(), 2);
}

TEST_F(LayerCopyingTest, ThePagesLayerMaskKeepsOnlyThePagesLayerOut)
{
    Source s;
    IDataBase* db = s.doc.DataBase();
    DuplicatePagesLayerMask mask;
    InterfacePtr<IHierarchy> pages(db, s.doc.SpreadLayer(s.spread, s.doc.PagesLayer(), false));
    InterfacePtr<IHierarchy> content(db, s.doc.SpreadLayer(s.spread, s.first, false));
    // A frame is a page item and not a layer, so this checks that the mask also lets through the
    // nodes below a content layer.
    InterfacePtr<IHierarchy> frame(db, s.lower);
    EXPECT_TRUE(mask.IsMasked(pages.get()));
    EXPECT_FALSE(mask.IsMasked(content.get()));
    EXPECT_FALSE(mask.IsMasked(frame.get()));
}

} // namespace
