// The document's layers and the layers they give spreads: a new spread's children, a layer
// added to a document of several spreads, and guide layers moved behind or in front.

#include "app/items/ItemClassIDs.h"
#include "app/layers/LayerClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/layers/ILayerList.h"
#include "host/layers/LayerIDs.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <map>
#include <string>

namespace {

// Looks at a spread's layers in two ways: Children gives their kinds and order as text, ChildUIDs
// the objects themselves. A test needs the second to tell layers that were moved or kept from
// layers that were made anew in the same order.
class LayersTest : public SpreadFixtureTest {
protected:
    // Asks for the list afresh on each call, so it follows fDoc when a test replaces the document.
    InterfacePtr<ILayerList> Layers() const { return {DB(), fDoc->Document()}; }

    /// A spread's children by their document layers: "P" the pages layer, then 1, 2, ... in the
    /// list's order, and c or g for content or guides: "Pc 1c Pg 1g".
    std::string Children(UID spread) const
    {
        InterfacePtr<IHierarchy> node(DB(), spread);
        std::string out;
        for (int32 i = 0; i < node->GetChildCount(); ++i) {
            InterfacePtr<ISpreadLayerLink> link(DB(), node->GetChildUID(i));
            // Index 0 in the document's list is the pages layer, so ordinary layers count from 1.
            const int32 index = Layers()->FindLayerIndex(link->GetDocumentLayerUID());
            // The separator goes before every entry but the first. Children with indexes 0 and 1,
            // both for content, give "P" + "c", then " " + "1" + "c", which is "Pc 1c".
            out += (out.empty() ? "" : " ") + (index == 0 ? std::string("P") : std::to_string(index))
                + (link->IsGuideLayer() ? "g" : "c");
        }
        return out;
    }
    std::vector<UID> ChildUIDs(UID spread) const
    {
        InterfacePtr<IHierarchy> node(DB(), spread);
        std::vector<UID> out;
        for (int32 i = 0; i < node->GetChildCount(); ++i)
            out.push_back(node->GetChildUID(i));
        return out;
    }

    ErrorCode MoveGuides(bool16 inBack) const
    {
        return RunCommand(kMoveGuideLayersCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<ITargetRefData>(&cmd)->Set({DB(), fDoc->Document()});
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(inBack);
        });
    }
    // The document is a parameter, unlike in MoveGuides, so that a test can aim the command at a
    // database other than the fixture's.
    ErrorCode NewLayer(const char* name, const UIDRef& document) const
    {
        return RunCommand(kNewDocumentLayerCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(document);
            CmdUtils::DataOf<IStringValueData>(&cmd)->Set(VokString(name));
        });
    }
};

TEST_F(LayersTest, ANewDocumentHasTheHiddenPagesLayerAndOneLayer)
{
    InterfacePtr<ILayerList> layers = Layers();
    ASSERT_EQ(layers->CountLayers(), 2);
    EXPECT_EQ(layers->GetPagesLayerUID(), layers->GetLayerUID(0));
    EXPECT_EQ(layers->FindLayerByName(VokString("Layer 1")), layers->GetLayerUID(1));
    // The pages layer is no layer a name finds.
    const VokString pagesName = InterfacePtr<IDocumentLayer>(DB(), layers->GetPagesLayerUID())->GetName();
    EXPECT_EQ(layers->FindLayerByName(pagesName), kInvalidUID);
    EXPECT_FALSE(layers->GetGuidesInBack());

    // Nothing goes before the pages layer, and no layer is listed twice.
    const UID stray = DB()->NewObject(kDocumentLayerBoss);
    // The stray object was made straight in the database and is in no list, so only the position 0
    // can be the reason it is turned away. The next call offers a layer that is already listed.
    // The count of 2 afterwards shows that neither call had an effect.
    layers->InsertLayer(stray, 0);
    layers->InsertLayer(layers->GetLayerUID(1), -1);
    EXPECT_EQ(layers->CountLayers(), 2);
}

TEST_F(LayersTest, ANewSpreadGetsAPairOfLayersForEachDocumentLayer)
{
    struct Case {
        // Layers added beyond the one that a new document has: 1 here means that the indexes 1 and
        // 2 are in use.
        int32 extraLayers;
        bool16 inBack;
        const char* children;
    };
    // The pages layer's content child comes first in every row. With guides in front, all content
    // layers come before all guide layers; with guides behind, the guide layers slip in right
    // after "Pc". For {1, kTrue} that is "Pc", then "Pg 1g 2g", then "1c 2c".
    const Case cases[] = {
        {0, kFalse, "Pc 1c Pg 1g"},
        {1, kFalse, "Pc 1c 2c Pg 1g 2g"},
        {0, kTrue, "Pc Pg 1g 1c"},
        {1, kTrue, "Pc Pg 1g 2g 1c 2c"},
    };
    for (const Case& c : cases) {
        // A fresh document for each row, since added layers and the place of the guides would
        // otherwise carry over into the next one.
        fDoc = std::make_unique<SpreadFixture>();
        for (int32 i = 0; i < c.extraLayers; ++i)
            fDoc->AddDocumentLayer("More");
        // Done before the spread exists, so the new spread has to take its order from the
        // document's setting and is not merely rearranged by the command. For the kFalse rows the
        // guides are in front already, and the command still has to succeed.
        ASSERT_EQ(MoveGuides(c.inBack), kNoError);
        const UID spread = fDoc->AddSpread({{0, 0, 612, 792}});
        EXPECT_EQ(Children(spread), c.children) << c.extraLayers << " " << c.inBack;
        // The pages stay in child 0.
        EXPECT_EQ(fDoc->Spread(spread)->CountPages(), 1);

        // The command gives a spread only what it lacks.
        const std::vector<UID> before = ChildUIDs(spread);
        ASSERT_EQ(RunCommand(kAddSpreadLayersCmdBoss,
                      [&](ICommand& cmd) { cmd.SetItemList(UIDList(DB(), {spread})); }),
            kNoError);
        // Compares objects, not text: a command that replaced the layers by new ones in the same
        // order would pass a check of Children but not this one.
        EXPECT_EQ(ChildUIDs(spread), before);
    }
}

TEST_F(LayersTest, ANewLayerReachesEverySpreadAndMasterInOneUndoStep)
{
    // One page, no pages, two pages, and a master: the command has to reach a spread whatever
    // pages it holds.
    const std::vector<UID> spreads{fDoc->AddSpread({{0, 0, 612, 792}}), fDoc->AddSpread({}),
        fDoc->AddSpread({{0, 0, 612, 792}, {612, 0, 1224, 792}}), fDoc->AddMasterSpread({{0, 0, 612, 792}})};
    std::map<UID, std::vector<UID>> before;
    for (UID s : spreads)
        before[s] = ChildUIDs(s);
    // Counted after the spreads are made, so that after the undo any difference can only come from
    // the command.
    const int32 objects = DB()->CountObjects();

    ASSERT_EQ(NewLayer("Text", {DB(), fDoc->Document()}), kNoError);
    ASSERT_EQ(Layers()->CountLayers(), 3);
    // Index 2, after the pages layer and "Layer 1".
    const UID text = Layers()->GetLayerUID(2);
    EXPECT_EQ(InterfacePtr<IDocumentLayer>(DB(), text)->GetName(), VokString("Text"));
    EXPECT_EQ(Layers()->FindLayerByName(VokString("Text")), text);
    std::map<UID, std::vector<UID>> after;
    for (UID s : spreads) {
        // The spreads had "Pc 1c Pg 1g". The new content layer goes between "1c" and "Pg" and the
        // new guide layer goes last, so adding both at the end of the children would be wrong.
        EXPECT_EQ(Children(s), "Pc 1c 2c Pg 1g 2g") << s.Get();
        after[s] = ChildUIDs(s);
    }
    // One step covers the list and all four spreads. The spreads that the fixture added earlier
    // are not counted.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "New Layer");

    // Undo gives back the very children, and takes the new objects away; redo the same again.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Layers()->CountLayers(), 2);
    EXPECT_EQ(DB()->CountObjects(), objects);
    for (UID s : spreads)
        EXPECT_EQ(ChildUIDs(s), before[s]) << s.Get();
    ASSERT_TRUE(UndoHistory::Redo());
    // Redo has to bring the layer back under its old UID, not make another one, and the comparison
    // with after asks the same of the spreads' children.
    EXPECT_EQ(Layers()->GetLayerUID(2), text);
    for (UID s : spreads)
        EXPECT_EQ(ChildUIDs(s), after[s]) << s.Get();
}

TEST_F(LayersTest, ANewLayerNeedsADocumentWithLayers)
{
    auto bare = CreateDataBase("no layers");
    // A bare database has no document object, so the command gets an invalid UID and finds no
    // layer list to add to.
    EXPECT_EQ(NewLayer("Text", {bare.get(), kInvalidUID}), kGenericFailure);
    // A command that fails leaves nothing to undo.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);
    // Has to come while bare is still alive, since the database is destroyed at the end of the
    // test.
    UndoHistory::ForgetDataBase(bare.get());
}

TEST_F(LayersTest, GuideLayersMoveBehindAndBackInFront)
{
    // With a second layer the guide layers form a group of three, "Pg 1g 2g", whose inner order
    // has to survive each move.
    fDoc->AddDocumentLayer("Text");
    const std::vector<UID> spreads{
        fDoc->AddSpread({{0, 0, 612, 792}}), fDoc->AddSpread({}), fDoc->AddMasterSpread({{0, 0, 612, 792}})};
    std::map<UID, std::vector<UID>> front;
    for (UID s : spreads)
        front[s] = ChildUIDs(s);

    struct Step {
        bool16 inBack;
        const char* children;
        // The number of undo steps since the test began, not those of this move: 1 after the first
        // move, still 1 after the repeated one, 2 after the move back.
        int32 steps;
    };
    const Step steps[] = {
        {kTrue, "Pc Pg 1g 2g 1c 2c", 1},
        // Moving them where they are already changes nothing and adds no step.
        {kTrue, "Pc Pg 1g 2g 1c 2c", 1},
        {kFalse, "Pc 1c 2c Pg 1g 2g", 2},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(MoveGuides(step.inBack), kNoError);
        EXPECT_EQ(Layers()->GetGuidesInBack(), step.inBack);
        for (UID s : spreads)
            EXPECT_EQ(Children(s), step.children) << step.inBack << " " << s.Get();
        EXPECT_EQ(UndoHistory::CountUndoSteps(), step.steps);
    }
    // The same objects in the same order as at the start, so the moves rearranged the layers and
    // made none anew.
    for (UID s : spreads)
        EXPECT_EQ(ChildUIDs(s), front[s]) << s.Get();

    // Undoing the move to the front puts the very layers back behind.
    ASSERT_TRUE(UndoHistory::Undo());
    // The document's setting is undone together with the order of the children. If it stayed
    // behind, spreads added later would disagree with the existing ones.
    EXPECT_TRUE(Layers()->GetGuidesInBack());
    for (UID s : spreads)
        EXPECT_EQ(Children(s), "Pc Pg 1g 2g 1c 2c") << s.Get();
    // Two undos are enough to reach the start, because the repeated move added no step.
    ASSERT_TRUE(UndoHistory::Undo());
    for (UID s : spreads)
        EXPECT_EQ(ChildUIDs(s), front[s]) << s.Get();
}

} // namespace
