/*
 * Tests that layout snapshots of a page are keyed, recorded, deleted, undone and streamed as
 * expected. The fixture builds a spread of two pages, and its helpers run a command on the second
 * page, then read the result back through that page's ILayoutSnapshotData. A snapshot's key comes
 * from the page's dimensions and the document's base text size, so most tests change one of these
 * and compare the keys left in the map. The stream tests skip the commands, or use them for a
 * starting state, and compare raw bytes built with SnapshotStreamBytes against what the data
 * writes.
 */
#include "app/items/ItemClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemHiddenData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/layout/ITextStyles.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IEnableSnapshotBlendingCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "tests/module/layoutadapt/SnapshotStreamBytes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <cmath>
#include <cstring>

namespace {

using Bytes = SnapshotStreamBytes;

constexpr int32 kMarker = Bytes::kMarker;
constexpr int32 kOlderMarker = Bytes::kOlderMarker;
// The sides are unequal on purpose: swapping them gives a page of the same area that is filed
// under a different key.
const VokRect kLetter{0, 0, 612, 792};

class LayoutSnapshotsTest : public SpreadFixtureTest {
protected:
    // The base class must run first, since it prepares the document used here. The second page
    // starts at x = 612 in the spread, so a test that confused page with spread coordinates would
    // get different numbers.
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        fSpread = fDoc->AddSpread({kLetter, {612, 0, 1224, 792}});
        fPage = fDoc->Spread(fSpread)->GetPageUIDAt(1);
        fData = InterfacePtr<ILayoutSnapshotData>(fDoc->DataBase(), fPage);
        ASSERT_TRUE(fData);
    }
    // The interface is released before the base class runs its own teardown, so this fixture no
    // longer holds on to an object of the document by then.
    void TearDown() override
    {
        fData = {};
        SpreadFixtureTest::TearDown();
    }

    UID Content() const { return fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false); }

    ErrorCode Run(ClassID cls, UID page) const
    {
        return RunCommand(cls, [&](ICommand& cmd) { cmd.SetItemList(UIDList(fDoc->DataBase(), {page})); });
    }
    ErrorCode Run(ClassID cls) const { return Run(cls, fPage); }

    // Sets the page's geometry directly rather than by the page size command, so that just the
    // dimensions behind the key change and no layout rule is asked for.
    void Resize(UID page, VokReal width, VokReal height) const
    {
        InterfacePtr<IGeometry>(fDoc->DataBase(), page)->SetPathBoundingBox(VokRect{0, 0, width, height});
    }

    // Null means the page has no entry at all, which differs from an entry whose snapshots have
    // all been deleted. The pointer leads into the live map, so fetch it again after each command,
    // undo or load.
    const SnapshotPageEntry* Entry() const
    {
        const SnapshotMap* map = fData->GetSnapshotMap();
        auto it = map->find(fPage);
        return it == map->end() ? nullptr : &it->second;
    }
    // Keys come in the map's order, by x and then y, so expected lists must be written that way. A
    // missing entry and an empty one both give an empty list; use Entry() to tell them apart.
    std::vector<VokPoint> Keys() const
    {
        std::vector<VokPoint> keys;
        if (const SnapshotPageEntry* entry = Entry())
            for (const auto& [key, snapshot] : entry->snapshots)
                keys.push_back(key);
        return keys;
    }

    // Writes just the slot of the snapshot data, not the whole object, so the bytes can be
    // compared directly with a stream built by hand.
    IVokStream::Bytes Stored() const
    {
        Boss* boss = GetBoss(fData.get());
        IVokStream out = IVokStream::ForWriting();
        boss->ReadWriteSlot(boss->FindSlot(fData.get()), out);
        return out.TakeBytes();
    }
    bool Load(IVokStream::Bytes bytes) const { return LoadSlot(fData.get(), std::move(bytes)); }

    UID fSpread, fPage;
    InterfacePtr<ILayoutSnapshotData> fData;
};

// The second number of a key follows the aspect: a square page gives 1000, and 612 x 792 and its
// swapped form lie equally far on either side, at 838 and 1162. The first number follows the size
// relative to the text, and is the same, 310, for both orientations.
TEST(SnapshotKeyTest, KeysFollowSizeAndAspectAndTurnBackIntoDimensions)
{
    struct Case {
        VokPoint dimensions;
        VokReal baseTextSize;
        VokPoint rounded;
    };
    const Case cases[] = {
        {{612, 792}, 12, {310, 838}},
        {{792, 612}, 12, {310, 1162}},
        {{500, 500}, 12, {0, 1000}},
        {{612, 792}, 6, {0, 838}},
    };
    for (const Case& c : cases) {
        const VokPoint key = ComputeSnapshotKey(c.dimensions, c.baseTextSize);
        const VokPoint rounded = RoundSnapshotKey(key);
        // A zero x in the table means that the value is not compared, as in the square and the 6
        // point rows.
        if (c.rounded.x != 0) {
            EXPECT_EQ(rounded.x, c.rounded.x) << c.dimensions.x << " x " << c.dimensions.y;
        }
        EXPECT_EQ(rounded.y, c.rounded.y) << c.dimensions.x << " x " << c.dimensions.y;
        // Keys are scaled by 1000, which is taken off before converting back. The dimensions come
        // back in units of 100 base text sizes: 612 at 12 points is 0.51, and 0.51 * 100 * 12 is
        // 612 again. The unrounded key is used, since rounding would lose the tolerance of 1e-6.
        const VokPoint back = SnapshotKeyToDimensions({key.x / 1000, key.y / 1000});
        EXPECT_NEAR(back.x * 100 * c.baseTextSize, c.dimensions.x, 1e-6);
        EXPECT_NEAR(back.y * 100 * c.baseTextSize, c.dimensions.y, 1e-6);
    }
    // A larger page or a smaller base text size gives a larger size measure.
    EXPECT_GT(ComputeSnapshotKey({1224, 1584}, 12).x, ComputeSnapshotKey({612, 792}, 12).x);
    EXPECT_GT(ComputeSnapshotKey({612, 792}, 6).x, ComputeSnapshotKey({612, 792}, 12).x);
}

TEST_F(LayoutSnapshotsTest, ASnapshotRecordsItemsInThePagesNormalisedSpace)
{
    const UID frame = fDoc->AddFrame(Content(), {700, 100, 800, 300});
    // Items are collected from the top down: the lower of two crop items does not count.
    const UID lowerCrop = fDoc->AddFrame(Content(), {660, 60, 670, 70});
    const UID crop = fDoc->AddFrame(Content(), {650, 50, 1150, 700});
    fDoc->AddFrame(Content(), {10, 10, 20, 20}); // on the other page
    for (UID labelled : {crop, lowerCrop})
        InterfacePtr<IScript>(fDoc->DataBase(), labelled)->SetScriptLabel(VokString(kCropItemLabel));
    // A hidden item is still collected, and can still be the crop item; it is told apart by its
    // flag, checked at the end.
    InterfacePtr<IItemHiddenData>(fDoc->DataBase(), crop)->SetHidden(kTrue);
    const UID image = fDoc->AddChild(frame, kFrameItemBoss);
    const VokMatrix imageMatrix = VokMatrix::Scale(0.5, 0.5) * VokMatrix::Translation(3, 4);
    InterfacePtr<ITransform>(fDoc->DataBase(), image)->SetInnerToParentMatrix(imageMatrix);

    ASSERT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);
    ASSERT_EQ(Keys(), (std::vector<VokPoint>{{310, 838}}));
    const SnapshotPageEntry& entry = *Entry();
    EXPECT_EQ(entry.cropItem, crop);
    const LayoutSnapshot& snapshot = entry.snapshots.begin()->second;
    EXPECT_EQ(snapshot.pageRect, kLetter);
    EXPECT_EQ(snapshot.baseTextSize, kDefaultBaseTextSize);
    EXPECT_EQ(snapshot.cropRect, (VokRect{650, 50, 1150, 700}));
    // The frame and both labelled items count; the one on the other page does not.
    ASSERT_EQ(snapshot.items.size(), 3u);

    // The frame was added first and so lies at one end of the stacking order; looking at both ends
    // keeps this check independent of the direction of collection.
    const SnapshotItem& f = snapshot.items[0].item == frame ? snapshot.items[0] : snapshot.items[2];
    ASSERT_EQ(f.item, frame);
    // Normalised space gives the page a width of r and a height of 1 / r, hence an area of 1, with
    // its proportions kept. The frame's corner is 700 - 612 = 88 from the page's left, so its x is
    // 88 * 0.879 / 612, about 0.126, and its y is 100 / (0.879 * 792), about 0.144.
    const VokReal r = std::sqrt(612.0 / 792.0);
    EXPECT_EQ(f.matrix.Transform(VokPoint{0, 0}), (VokPoint{88 * r / 612, 100 / (r * 792)}));
    EXPECT_EQ(f.matrix.Transform(VokPoint{100, 200}), (VokPoint{188 * r / 612, 300 / (r * 792)}));
    // Bounds stay in the item's own space; the page's scale is found in the matrix alone. Likewise
    // the child's matrix is kept relative to its parent, without normalising.
    EXPECT_EQ(f.bounds, (VokRect{0, 0, 100, 200}));
    EXPECT_TRUE(f.hasChildMatrix);
    EXPECT_EQ(f.childMatrix, imageMatrix);
    EXPECT_FALSE(f.flag);
    for (const SnapshotItem& item : snapshot.items) {
        EXPECT_EQ(bool(item.flag), item.item == crop);
        EXPECT_EQ(bool(item.hasChildMatrix), item.item == frame);
    }
}

TEST_F(LayoutSnapshotsTest, SnapshotsAreFiledBySizeDeletedAndUndone)
{
    const UID frame = fDoc->AddFrame(Content(), {700, 100, 800, 300});
    ASSERT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);
    // The same size again replaces the snapshot.
    InterfacePtr<ITransform>(fDoc->DataBase(), frame)
        ->SetInnerToParentMatrix(VokMatrix::Translation(900, 100));
    ASSERT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);
    ASSERT_EQ(Entry()->snapshots.size(), 1u);
    // The frame now starts at 900, which is 900 - 612 = 288 from the page's left edge. The old
    // position would give 88 here, so this shows that the newer snapshot won.
    EXPECT_DOUBLE_EQ(Entry()->snapshots.begin()->second.items.at(0).matrix.Transform(VokPoint{0, 0}).x,
        288 * std::sqrt(612.0 / 792.0) / 612);

    Resize(fPage, 792, 612);
    ASSERT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);
    EXPECT_EQ(Keys(), (std::vector<VokPoint>{{310, 838}, {310, 1162}}));

    // A size that matches no key deletes nothing.
    Resize(fPage, 400, 400);
    // Counted after the resize, so that any difference could come from the delete command alone.
    const int32 steps = UndoHistory::CountUndoSteps();
    ASSERT_EQ(Run(kDeleteLayoutSnapshotCmdBoss), kNoError);
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);

    Resize(fPage, 792, 612);
    ASSERT_EQ(Run(kDeleteLayoutSnapshotCmdBoss), kNoError);
    EXPECT_EQ(Keys(), (std::vector<VokPoint>{{310, 838}}));
    Resize(fPage, 612, 792);
    ASSERT_EQ(Run(kDeleteLayoutSnapshotCmdBoss), kNoError);
    ASSERT_NE(Entry(), nullptr) << "the last snapshot leaves an empty entry";
    EXPECT_TRUE(Keys().empty());
    VokString name = UndoHistory::GetUndoName();
    name.Translate();
    EXPECT_EQ(name.GetText(), "Delete Layout Snapshot");

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Keys(), (std::vector<VokPoint>{{310, 838}}));
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Keys(), (std::vector<VokPoint>{{310, 838}, {310, 1162}}));

    ASSERT_EQ(Run(kDeleteAllLayoutSnapshotsCmdBoss), kNoError);
    // Deleting all removes the page's entry itself, unlike deleting the last snapshot one by one.
    EXPECT_EQ(Entry(), nullptr);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Keys().size(), 2u);
    // The other page's data is untouched by all of it.
    InterfacePtr<ILayoutSnapshotData> other(fDoc->DataBase(), fDoc->Spread(fSpread)->GetPageUIDAt(0));
    EXPECT_TRUE(other->GetSnapshotMap()->empty());
}

// Each command is its own undo step, so two undos walk back from nearest to full and then to
// ignore, the mode a page starts with.
TEST_F(LayoutSnapshotsTest, TheBlendingModeIsSetByCommandAndUndone)
{
    for (int32 mode :
        {ILayoutSnapshotData::kSnapshotBlendingFull, ILayoutSnapshotData::kSnapshotBlendingNearest}) {
        ASSERT_EQ(RunCommand(kEnableSnapshotBlendingCmdBoss,
                      [&](ICommand& cmd) {
                          cmd.SetItemList(UIDList(fDoc->DataBase(), {fPage}));
                          InterfacePtr<IEnableSnapshotBlendingCmdData>(&cmd)->SetBlendingMode(mode);
                      }),
            kNoError);
        EXPECT_EQ(fData->GetBlendingMode(), mode);
    }
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fData->GetBlendingMode(), ILayoutSnapshotData::kSnapshotBlendingFull);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fData->GetBlendingMode(), ILayoutSnapshotData::kSnapshotBlendingIgnore);
}

TEST_F(LayoutSnapshotsTest, TheNormalStyleSetsTheBaseTextSizeOfTheKeys)
{
    IDataBase* db = fDoc->DataBase();
    InterfacePtr<IDocumentNode> document(db, fDoc->Document());
    InterfacePtr<IStyleNameTable> table(document->GetWorkspaceRef());
    ASSERT_TRUE(table);
    // A size of 0 leaves the point size attribute unset, so the style has to inherit it. Adding a
    // style under a name already used makes the newer one the one found, which lets the test
    // redefine the normal style step by step.
    auto style = [&](const char* name, VokReal size, UID basedOn) {
        const UID uid = db->NewObject(kParagraphStyleBoss);
        if (size > 0)
            InterfacePtr<ITextAttributes>(db, uid)->SetRealAttribute(kTextAttrPointSizeBoss, size);
        InterfacePtr<IBasedOnStyle>(db, uid)->SetBasedOn(basedOn);
        table->AddStyle(name, uid);
        return uid;
    };
    auto base = [&] {
        VokReal size = 0;
        GetBaseTextSize(size, document.get());
        return size;
    };
    EXPECT_EQ(base(), kDefaultBaseTextSize) << "no normal style";
    const UID root = style("Root", 24, kInvalidUID);
    const UID middle = style("Middle", 0, root);
    style(kNormalParagraphStyleName, 6, middle);
    EXPECT_EQ(base(), 6);
    style(kNormalParagraphStyleName, 0, root);
    EXPECT_EQ(base(), 24) << "inherited from the style it is based on";
    style(kNormalParagraphStyleName, 0, middle);
    EXPECT_EQ(base(), kDefaultBaseTextSize) << "two levels up is not looked at";
    EXPECT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);

    // The same page size is filed under another key once the size changes.
    style(kNormalParagraphStyleName, 6, kInvalidUID);
    // The key is now computed with 6 points and matches nothing stored, so the command succeeds
    // and the earlier snapshot stays.
    EXPECT_EQ(Run(kDeleteLayoutSnapshotCmdBoss), kNoError);
    EXPECT_EQ(Keys().size(), 1u);
    EXPECT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);
    const VokPoint atSix = RoundSnapshotKey(ComputeSnapshotKey({612, 792}, 6));
    EXPECT_EQ(Keys(), (std::vector<VokPoint>{{310, 838}, atSix}));
    EXPECT_EQ(Entry()->snapshots.at(atSix).baseTextSize, 6);
}

// With a height of 0 there is no finite aspect ratio to normalise by. The command still reports
// success, and it leaves no entry behind, not even an empty one.
TEST_F(LayoutSnapshotsTest, APageWithoutAreaIsNotRecorded)
{
    const UID flat = fDoc->AddPage(fSpread, {1224, 0, 1836, 0});
    fDoc->AddFrame(Content(), {1300, 0, 1400, 0});
    ASSERT_EQ(Run(kSnapshotLayoutCmdBoss, flat), kNoError);
    InterfacePtr<ILayoutSnapshotData> data(fDoc->DataBase(), flat);
    EXPECT_TRUE(data->GetSnapshotMap()->empty());
}

// Reading accepts both markers, but writing uses the current one, so data loaded from an older
// stream is stored in the newer form.
TEST_F(LayoutSnapshotsTest, TheOlderStreamIsReadAndTheCurrentOneWritten)
{
    const UID page{0x41}, crop{0x42}, item{0x43};
    const VokMatrix m{2, 0, 0, 3, 4, 5};
    const VokRect bounds{0, 0, 10, 20};
    // Order matters here: marker, mode and page count; then page, crop item and snapshot count;
    // then for each snapshot its key, crop rectangle, page rectangle, text size and items. The
    // current form adds one flag per item, telling whether a child matrix follows; the older form
    // ends an item at its own flag.
    auto stream = [&](int32 marker, bool content) {
        Bytes b;
        b.Int32(marker).Int32(ILayoutSnapshotData::kSnapshotBlendingLinear).Int32(1);
        b.Int32(int32(page.value)).Int32(int32(crop.value)).Int32(2);
        for (VokPoint key : {VokPoint{310, 838}, VokPoint{310, 1162}}) {
            b.Point(key).Rect({1, 2, 3, 4}).Rect(kLetter).Real(12).Int32(1);
            b.Int32(int32(item.value)).Matrix(m).Rect(bounds).Bool16(kTrue);
            if (content)
                b.Bool16(kFalse);
        }
        return b.bytes;
    };

    ASSERT_TRUE(Load(stream(kOlderMarker, false)));
    EXPECT_EQ(fData->GetBlendingMode(), ILayoutSnapshotData::kSnapshotBlendingLinear);
    // These references lead into the map that the next Load fills again, so they are used just up
    // to that point. The entry is looked up by the page number in the stream, not by the fixture's
    // page.
    const SnapshotMap& map = *fData->GetSnapshotMap();
    ASSERT_EQ(map.size(), 1u);
    const SnapshotPageEntry& entry = map.at(page);
    EXPECT_EQ(entry.cropItem, crop);
    ASSERT_EQ(entry.snapshots.size(), 2u);
    const LayoutSnapshot& first = entry.snapshots.begin()->second;
    EXPECT_EQ(first.cropRect, (VokRect{1, 2, 3, 4}));
    ASSERT_EQ(first.items.size(), 1u);
    EXPECT_EQ(first.items[0].matrix, m);
    EXPECT_TRUE(first.items[0].flag);
    // The older form has no such flag, and its absence is read as no child matrix.
    EXPECT_FALSE(first.items[0].hasChildMatrix);

    EXPECT_EQ(Stored(), stream(kMarker, true));
    ASSERT_TRUE(Load(stream(kMarker, true)));
    EXPECT_EQ(Stored(), stream(kMarker, true));

    // An item with content carries its content's matrix after the flag.
    Bytes withChild;
    withChild.Int32(kMarker).Int32(0).Int32(1).Int32(int32(page.value)).Int32(0).Int32(1);
    withChild.Point({310, 838}).Rect({}).Rect(kLetter).Real(12).Int32(1);
    withChild.Int32(int32(item.value)).Matrix(m).Rect(bounds).Bool16(kFalse).Bool16(kTrue).Matrix(m);
    ASSERT_TRUE(Load(withChild.bytes));
    EXPECT_EQ(fData->GetSnapshotMap()->at(page).snapshots.begin()->second.items[0].childMatrix, m);
    EXPECT_EQ(Stored(), withChild.bytes);
}

// Counts are tried at each level: pages, snapshots and items, both negative and larger than the
// bytes that follow.
TEST_F(LayoutSnapshotsTest, ACountTheStreamCannotHoldFailsIt)
{
    ASSERT_EQ(Run(kSnapshotLayoutCmdBoss), kNoError);
    const IVokStream::Bytes sound = Stored();
    ASSERT_TRUE(Load(sound));

    auto header = [](int32 pages) { return Bytes().Int32(kMarker).Int32(0).Int32(pages); };
    const IVokStream::Bytes cases[] = {
        header(-1).bytes,
        header(1000).bytes,
        header(1).Int32(2).Int32(0).Int32(-5).bytes,
        header(1)
            .Int32(2)
            .Int32(0)
            .Int32(1)
            .Point({310, 838})
            .Rect({})
            .Rect(kLetter)
            .Real(12)
            .Int32(0x7fffffff)
            .bytes,
    };
    for (const IVokStream::Bytes& bytes : cases) {
        // Reloading sound data first puts an entry in the map, so finding it empty afterwards
        // shows that a failed load clears what was there and keeps nothing half read.
        ASSERT_TRUE(Load(sound));
        EXPECT_FALSE(Load(bytes));
        EXPECT_TRUE(fData->GetSnapshotMap()->empty());
    }
}

} // namespace
