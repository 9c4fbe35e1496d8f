// Duplicating spreads and pages, within a document and into another one: the copies, what
// the pages carry over, one undo step, and a failure that changes nothing.

#include "app/document/CreateDocument.h"
#include "app/resources/AppClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/IDeletionGuard.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentModeData.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IDuplicationState.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/IObjectModel.h"
#include "host/progress/TaskProgressBar.h"
#include "host/session/ISession.h"
#include "host/utils/ISpreadAttributeUtils.h"
#include "host/utils/ISpreadLinkUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ViewIDs.h"

#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IDuplicatePageCmdData.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the commands that duplicate spreads and pages on documents built for each case, and checks
// the copies by reading the documents back. Doc makes a document with its pages laid out around
// the spine and offers helpers that add frames and masters. Describe writes a spread's items as
// text relative to their pages, so that spreads in different places or documents can be compared.
// CreateFrom runs the commands that add new spreads, while the commands that fill an existing
// spread get their data in the tests themselves. Stored bytes are taken after the set-up and
// before the command, so that undo or a failure can be held against exactly that state.
constexpr VokReal kWidth = 300;
constexpr VokReal kHeight = 400;

/// A document made by the create-document command with its set-up, and its pages laid out
/// in spreads as that set-up has them: facing pages run from a first page alone, on the
/// spine's right (left to right) or left (right to left).
struct Doc : SpreadFixture {
    // Binding 0 runs left to right and 1 right to left. Pages are laid out by hand only when the
    // new document has no spreads yet; otherwise the constructor returns early and leaves them
    // alone.
    Doc(int32 pages, int32 perSpread, int32 binding, VokPageSize size = {kWidth, kHeight})
        : SpreadFixture(CreateDocument(Options(pages, perSpread, binding, size)))
    {
        // A document whose set-up made its pages keeps them.
        if (Spreads()->CountSpreads() > 0)
            return;
        // Offsets below count in page widths from the spine. For a page of 300 by 400, -1 gives x
        // from -300 to 0, 0 gives 0 to 300, and -0.5 a page centred on the spine from -150 to 150;
        // y runs from -200 to 200 in each.
        const VokReal w = size.width;
        const VokReal h = size.height;
        // A page's rectangle by its offset from the spine, in pages.
        auto at = [&](VokReal from) { return VokRect{from * w, -h / 2, (from + 1) * w, h / 2}; };
        // Spreads are added by hand: the page list learns of them afterwards.
        if (perSpread == 1) {
            for (int32 i = 0; i < pages; ++i)
                AddSpread({at(-0.5)});
            InterfacePtr<IPageList>(db(), Document())->InvalidatePagesFrom(0);
            return;
        }
        // The page read first lies left of the spine when bound left to right and right of it
        // otherwise. The first page of the document stands alone on the side of the page read
        // second.
        const VokReal before = binding == 0 ? -1 : 0;
        const VokReal after = binding == 0 ? 0 : -1;
        // The spine before the first page alone, after the first page of the others.
        std::vector<UID> spreads{AddSpread({at(after)})};
        // The count of pages placed starts at 1 for the page alone. With 5 pages the loop adds two
        // pairs, which makes three spreads. With 4 it adds one pair and then a single page on the
        // side before the spine, and with 1 it does not run.
        for (int32 made = 1; made < pages; made += 2)
            spreads.push_back(AddSpread(made + 1 < pages ? std::vector<VokRect>{at(before), at(after)}
                                                         : std::vector<VokRect>{at(before)}));
        // The location counts the pages before the spine: none in the first spread, one in each of
        // the others, even if a last spread has a single page.
        for (UID spread : spreads)
            SetBindingLocation(spread, spread == spreads.front() ? 0 : 1);
        InterfacePtr<IPageList>(db(), Document())->InvalidatePagesFrom(0);
    }
    void SetBindingLocation(UID spread, int32 location)
    {
        InterfacePtr<ISpreadBindingLocation>(db(), spread)->Set(location);
    }

    // Static because the constructor calls it for the base class's argument, before the Doc itself
    // exists.
    static NewDocOptionValues Options(int32 pages, int32 perSpread, int32 binding, VokPageSize size)
    {
        NewDocOptionValues options;
        options.pageSize = size;
        options.pageCount = pages;
        options.pagesPerSpread = perSpread;
        options.binding = binding;
        return options;
    }

    IDataBase* db() const { return DataBase(); }
    InterfacePtr<ISpreadList> Spreads() const { return InterfacePtr<ISpreadList>(db(), Document()); }
    UID SpreadAt(int32 index) const { return Spreads()->GetSpreadUIDAt(index); }
    UID PageOf(UID spread, int32 index) const { return Spread(spread)->GetPageUIDAt(index); }
    int32 CountMasters() const
    {
        return InterfacePtr<IDocMasterSpreads>(db(), Document())->CountMasterSpreads();
    }

    // The pages stand side by side from x = 0, so two of them span 0 to 300 and 300 to 600. Prefix
    // and base name together read "A-Master", the name the copies are checked for.
    UID AddNamedMaster(int32 pages)
    {
        std::vector<VokRect> rects;
        for (int32 i = 0; i < pages; ++i)
            rects.push_back({i * kWidth, 0, (i + 1) * kWidth, kHeight});
        const UID master = AddMasterSpread(rects);
        InterfacePtr<IMasterSpreadNaming> naming(db(), master);
        naming->SetPrefix(VokString("A"));
        naming->SetBaseName(VokString("Master"));
        return master;
    }

    // Gives the master to every page of the spread. It returns nothing because ASSERT_EQ leaves a
    // function with a plain return; a failure ends this helper but not the test that called it.
    void ApplyMaster(UID spread, UID master)
    {
        UIDList pages(db());
        for (int32 i = 0; i < Spread(spread)->CountPages(); ++i)
            pages.Append(PageOf(spread, i));
        CmdUtils::AutoUndoSequencePtr building(db());
        ASSERT_EQ(RunCommand(kAssignMasterCmdBoss,
                      [&](ICommand& cmd) {
                          cmd.SetItemList(pages);
                          CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                              {db(), master}, IApplyMasterCmdData::kApplyMasterNoOption);
                      }),
            kNoError);
    }

    // Spread coordinates put an item and the pages of its spread into one system, which lets the
    // callers subtract one from the other.
    VokRect Bounds(UID uid) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {db(), uid}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    /// A frame at (left, top) of the page, 40 by 30.
    UID AddFrameOn(UID layer, UID page, VokReal left, VokReal top)
    {
        // The spread is looked up from the page, so this works for pages of master spreads as
        // well. For a page whose corner is at (-300, -200), left 20 and top 30 give a frame from
        // (-280, -170) to (-240, -140).
        const InterfacePtr<IHierarchy> node(db(), page);
        const VokRect p = Bounds(page);
        const UID spreadLayer = SpreadLayer(node->GetOwningSpreadUID(), layer, false);
        return AddFrame(spreadLayer, {p.left + left, p.top + top, p.left + left + 40, p.top + top + 30});
    }
    int32 Mode() const { return InterfacePtr<IDocumentModeData>(db(), Document())->GetMode(); }
};

/// A spread's items as a reader compares them: for each layer that holds items, its name and
/// kind, then each item in stacking order with its bounds from the left-top corner of the
/// page it lies on, the pages counted from the left, or in their order (which runs from the
/// right in a spread bound right to left).
std::string Describe(const Doc& doc, UID spread, bool inPageOrder = false)
{
    InterfacePtr<ISpread> s = doc.Spread(spread);
    std::vector<VokRect> pages;
    for (int32 i = 0; i < s->CountPages(); ++i)
        pages.push_back(doc.Bounds(s->GetPageUIDAt(i)));
    // Without the sort, p0 is the page of index 0 wherever it lies. With it, p0 is the leftmost
    // page.
    if (!inPageOrder)
        std::sort(
            pages.begin(), pages.end(), [](const VokRect& a, const VokRect& b) { return a.left < b.left; });

    std::ostringstream out;
    InterfacePtr<IHierarchy> node(doc.db(), spread);
    // The layers are read from child 1 on; child 0 is passed over.
    for (int32 l = 1; l < node->GetChildCount(); ++l) {
        InterfacePtr<IHierarchy> layer(node->QueryChild(l));
        // Layers without items are left out, so documents with different layers but the same items
        // give the same text, and a spread without items gives an empty string.
        if (layer->GetChildCount() == 0)
            continue;
        InterfacePtr<ISpreadLayerLink> link(layer.get(), ISpreadLayerLink::kIID);
        InterfacePtr<IDocumentLayer> docLayer(doc.db(), link->GetDocumentLayerUID());
        out << docLayer->GetName().GetText() << (link->IsGuideLayer() ? "/guides" : "") << ":";
        for (int32 i = 0; i < layer->GetChildCount(); ++i) {
            const VokRect b = doc.Bounds(layer->GetChildUID(i));
            // An item belongs to the page that holds its horizontal centre, so a frame may hang
            // over an edge: one from 270 to 310 on a page 300 wide has its centre at 290 and stays
            // there. A centre exactly on a shared edge goes to the later page of the list.
            const VokReal centre = (b.left + b.right) / 2;
            int32 on = -1;
            for (int32 p = 0; p < int32(pages.size()); ++p)
                if (centre >= pages[p].left && centre <= pages[p].right)
                    on = p;
            // An item on no page is measured against its own bounds. It appears as p-1 with 0,0
            // and then its width and height, so its place does not show in the text.
            const VokRect at = on < 0 ? b : pages[on];
            // Rounding to whole units keeps tiny differences from the transforms out of the
            // comparison. A frame put at (20, 30) reads p0(20,30,60,60).
            out << " p" << on << "(" << std::lround(b.left - at.left) << "," << std::lround(b.top - at.top)
                << "," << std::lround(b.right - at.left) << "," << std::lround(b.bottom - at.top) << ")";
        }
        out << ";";
    }
    return out.str();
}

UID MasterOf(const Doc& doc, UID page)
{
    return InterfacePtr<IPageMasterInfo>(doc.db(), page)->GetMasterSpreadUID();
}

// The reference is used after the pointer here has gone, so it relies on the session to keep the
// state alive.
IDuplicationState& DuplicationState()
{
    InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
    return *state;
}

// The sources travel as the command's item list, the target document and the view as its object
// reference. The view is null unless a test passes one.
ErrorCode CreateFrom(ClassID cls, const UIDList& sources, const Doc& into, IVokUnknown* view = nullptr)
{
    return RunCommand(cls, [&](ICommand& cmd) {
        cmd.SetItemList(sources);
        CmdUtils::DataOf<IObjectRefData>(&cmd)->Set({into.db(), into.Document()}, view);
    });
}

class DuplicateSpreadsTest : public AppTest { };

struct SpreadCase {
    const char* name;
    // Counted from 0. In a facing document of five pages, 0 is the first page alone, 1 holds pages
    // 2 and 3, and 2 holds pages 4 and 5.
    int32 sourceSpread;
    int32 perSpread;
    int32 sourceBinding;
    bool otherDocument;
    // The binding and pages per spread of the target describe a second document; a case within one
    // document does not build one from them.
    int32 targetBinding = 0;
    int32 targetPerSpread = 2;
    // The margin check reads this size in every case, so the default has to equal the source's
    // page size for copies within one document to be checked too.
    VokPageSize targetSize{kWidth, kHeight};
};

const SpreadCase kSpreadCases[] = {
    {.name = "at the start, facing",
        .sourceSpread = 0,
        .perSpread = 2,
        .sourceBinding = 0,
        .otherDocument = false},
    {.name = "in the middle, facing",
        .sourceSpread = 1,
        .perSpread = 2,
        .sourceBinding = 0,
        .otherDocument = false},
    {.name = "at the end, facing",
        .sourceSpread = 2,
        .perSpread = 2,
        .sourceBinding = 0,
        .otherDocument = false},
    {.name = "in the middle, single",
        .sourceSpread = 1,
        .perSpread = 1,
        .sourceBinding = 0,
        .otherDocument = false},
    {.name = "right to left", .sourceSpread = 1, .perSpread = 2, .sourceBinding = 1, .otherDocument = false},
    {.name = "into another document",
        .sourceSpread = 1,
        .perSpread = 2,
        .sourceBinding = 0,
        .otherDocument = true},
    {.name = "into a document bound the other way",
        .sourceSpread = 1,
        .perSpread = 2,
        .sourceBinding = 0,
        .otherDocument = true,
        .targetBinding = 1},
    {.name = "into a document of single, larger pages",
        .sourceSpread = 1,
        .perSpread = 2,
        .sourceBinding = 0,
        .otherDocument = true,
        .targetPerSpread = 1,
        .targetSize = {612, 792}},
};

TEST_F(DuplicateSpreadsTest, ACopyHasItsSourcesItemsLayersAndMastersAndOneUndoTakesItBack)
{
    for (const SpreadCase& c : kSpreadCases) {
        SCOPED_TRACE(c.name);
        // Five pages give three facing spreads or five single ones, so the table's indices 0 to 2
        // exist whichever it is.
        Doc source(5, c.perSpread, c.sourceBinding);
        std::unique_ptr<Doc> other = c.otherDocument
            ? std::make_unique<Doc>(3, c.targetPerSpread, c.targetBinding, c.targetSize)
            : nullptr;
        // Within one document target is another name for source, so each change made to the source
        // below is at once a change to the target.
        Doc& target = other ? *other : source;

        const UID spread = source.SpreadAt(c.sourceSpread);
        const UID layer = source.DocumentLayers()[0];
        // A second document is not given a layer of this name here. As Describe writes layer
        // names, the copy has to bring the layer along to compare equal.
        const UID art = source.AddDocumentLayer("Art");
        const int32 pages = source.Spread(spread)->CountPages();
        const UID first = source.PageOf(spread, 0);
        const UID last = source.PageOf(spread, pages - 1);
        // The frames have different offsets, so a mixed-up page or layer changes the text. In a
        // spread of one page, first and last are the same page and hold all three frames.
        source.AddFrameOn(layer, first, 20, 30);
        source.AddFrameOn(layer, last, 100, 200);
        source.AddFrameOn(art, first, 50, 60);
        // The guide goes on the guide layer, which Describe marks with "/guides", at the middle of
        // the first page's width of 300.
        source.AddGuide(
            source.SpreadLayer(spread, layer, true), false, source.Bounds(first).left + 150, 0, 100);
        source.ApplyMaster(spread, source.AddNamedMaster(pages));
        InterfacePtr<IPageMasterInfo>(source.db(), first)
            ->SetMasterOverlayMatrix(VokMatrix::Translation(3, 4));
        QueryUtils<ISpreadAttributeUtils>()->SetSpreadAttributes(
            UIDList(source.db(), {spread}), kDocBoss, 7, 12);
        // Margins of its own, which the duplicate-spread responders carry over.
        InterfacePtr<IMargins>(source.db(), last)->SetMarginValues(11, 12, 13, 14);
        InterfacePtr<IMargins>(source.db(), last)->SetOverridesMaster(kTrue);

        // Counted after the master was added. Within one document it is therefore included already
        // and the count must not grow; in another document the copy brings one more.
        const int32 mastersBefore = target.CountMasters();
        const int32 spreadsBefore = target.Spreads()->CountSpreads();
        // Everything up to here belongs to the state that undo has to restore, so further set-up
        // must go above this line.
        const DocumentBytes sourceBefore = StoredBytes(*source.db());
        const DocumentBytes targetBefore = StoredBytes(*target.db());

        // Built by hand instead of through CreateFrom, because the command's item list is read
        // after it has run: by then it names the new spread and no longer the source.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateSpreadFromSpreadCmdBoss));
        cmd->SetItemList(UIDList(source.db(), {spread}));
        CmdUtils::DataOf<IObjectRefData>(cmd.get())->Set({target.db(), target.Document()}, nullptr);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);

        ASSERT_EQ(target.Spreads()->CountSpreads(), spreadsBefore + 1);
        // New spreads go to the end, so the old count is the index of the copy.
        const UID copy = target.SpreadAt(spreadsBefore);
        EXPECT_EQ(cmd->GetItemList(), UIDList(target.db(), {copy}));
        // Spreads of another number of pages than the document's stay as they are.
        EXPECT_EQ(InterfacePtr<IIslandSpreadData>(target.db(), copy)->Get() != kFalse,
            c.otherDocument && c.targetPerSpread != c.perSpread);
        // Each page keeps its items; a document bound the other way lays the pages out its way.
        EXPECT_EQ(Describe(target, copy, true), Describe(source, spread, true));
        // The copy's pages run in the reading order of its document.
        if (pages == 2) {
            // The target's binding decides: a copy from a left-to-right document into one bound
            // the other way has page 0 on the right, though its source had it on the left.
            const bool rightward
                = target.Bounds(target.PageOf(copy, 0)).left < target.Bounds(target.PageOf(copy, 1)).left;
            EXPECT_EQ(rightward, (c.otherDocument ? c.targetBinding : c.sourceBinding) == 0);
        }
        EXPECT_EQ(target.CountMasters(), mastersBefore + (c.otherDocument ? 1 : 0));
        for (int32 i = 0; i < pages; ++i) {
            // The master has to be in the target's own list. For a copy into another document,
            // finding the name "A-Master" shows that the source's master came along.
            const UID master = MasterOf(target, target.PageOf(copy, i));
            EXPECT_GE(InterfacePtr<IDocMasterSpreads>(target.db(), target.Document())
                          ->FindMasterSpreadIndex(master),
                0);
            InterfacePtr<IMasterSpreadNaming> naming(target.db(), master);
            ASSERT_TRUE(naming);
            EXPECT_EQ(naming->GetName().GetText(), "A-Master");
        }
        EXPECT_EQ(
            InterfacePtr<IPageMasterInfo>(target.db(), target.PageOf(copy, 0))->GetMasterOverlayMatrix(),
            VokMatrix::Translation(3, 4));
        // Starts with values other than the ones set above, so a call that fills in nothing fails
        // the checks.
        ClassID cls = kInvalidClass;
        int32 attributes[2] = {};
        QueryUtils<ISpreadAttributeUtils>()->GetSpreadAttributes(
            {target.db(), copy}, cls, attributes[0], attributes[1]);
        EXPECT_EQ(cls, kDocBoss);
        EXPECT_EQ(attributes[0], 7);
        EXPECT_EQ(attributes[1], 12);
        // Margins travel between documents of one page size only.
        if (c.targetSize == VokPageSize{kWidth, kHeight}) {
            VokReal margins[4] = {};
            // The margins were set on the last page of the source spread, so they are looked for
            // on the last page of the copy, by index and not by side.
            InterfacePtr<IMargins>(target.db(), target.PageOf(copy, pages - 1))
                ->GetMarginValues(&margins[0], &margins[1], &margins[2], &margins[3], kTrue);
            EXPECT_EQ(std::vector<VokReal>(std::begin(margins), std::end(margins)),
                (std::vector<VokReal>{11, 12, 13, 14}));
        }
        EXPECT_EQ(target.Mode(), kDocumentModeNormal);
        EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "kDuplicateSpreadCmd");

        // Taken before the undo, as this is the state that the redo has to bring back.
        const DocumentBytes sourceAfter = StoredBytes(*source.db());
        const DocumentBytes targetAfter = StoredBytes(*target.db());
        // A single undo has to restore both documents to the last byte, which also shows that the
        // command made one step of all its inner changes.
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*source.db()), sourceBefore);
        EXPECT_EQ(StoredBytes(*target.db()), targetBefore);
        ASSERT_TRUE(UndoHistory::Redo());
        EXPECT_EQ(StoredBytes(*source.db()), sourceAfter);
        EXPECT_EQ(StoredBytes(*target.db()), targetAfter);
    }
}

// An override of a master item, copied into another document with its master: the copy
// overrides the copy of the master item, and the document remembers what it came from.
TEST_F(DuplicateSpreadsTest, ACopiedOverridePointsAtTheCopiedMasterItem)
{
    Doc source(3, 2, 0);
    Doc target(1, 2, 0);
    const UID master = source.AddNamedMaster(2);
    const UID layer = source.DocumentLayers()[0];
    // The master item and the frame that overrides it lie at the same place on their pages, but it
    // is LinkOverride that makes one the override of the other.
    const UID masterItem = source.AddFrameOn(layer, source.PageOf(master, 0), 10, 10);
    const UID spread = source.SpreadAt(1);
    source.ApplyMaster(spread, master);
    const UID page = source.PageOf(spread, 0);
    const UID overrideItem = source.AddFrameOn(layer, page, 10, 10);
    {
        // The braces end this sequence, and with it the set-up, before the command under test
        // runs.
        CmdUtils::AutoUndoSequencePtr building(source.db());
        QueryUtils<IMasterOverrideUtils>()->LinkOverride(
            {source.db(), masterItem}, {source.db(), overrideItem}, {source.db(), page});
    }

    ASSERT_EQ(CreateFrom(kCreateSpreadFromSpreadCmdBoss, UIDList(source.db(), {spread}), target), kNoError);

    const UID copy = target.SpreadAt(target.Spreads()->CountSpreads() - 1);
    const UID copiedPage = target.PageOf(copy, 0);
    // The copied master has a UID of its own in the target, so it is reached through the copied
    // page.
    const UID copiedMaster = MasterOf(target, copiedPage);
    InterfacePtr<IHierarchy> copiedMasterLayer(
        target.db(), target.SpreadLayer(copiedMaster, target.DocumentLayers()[0], false));
    InterfacePtr<IHierarchy> copyLayer(
        target.db(), target.SpreadLayer(copy, target.DocumentLayers()[0], false));
    // The items are fetched by index 0 below, so the counts are asserted first; a count of one
    // also shows that nothing was copied twice.
    ASSERT_EQ(copiedMasterLayer->GetChildCount(), 1);
    ASSERT_EQ(copyLayer->GetChildCount(), 1);
    const UID copiedMasterItem = copiedMasterLayer->GetChildUID(0);
    const UID copiedOverride = copyLayer->GetChildUID(0);

    EXPECT_EQ(
        InterfacePtr<IMasterItemLink>(target.db(), copiedOverride)->GetMasterItemUID(), copiedMasterItem);
    // The link is kept on both sides: the override names its master item, and the master item
    // lists the override with the page it is on. Both have to name objects of the target.
    InterfacePtr<IMasterItemOverrides> overrides(target.db(), copiedMasterItem);
    ASSERT_EQ(overrides->CountOverrides(), 1);
    UID listed = kInvalidUID, on = kInvalidUID;
    overrides->GetOverride(listed, 0, on);
    EXPECT_EQ(listed, copiedOverride);
    EXPECT_EQ(on, copiedPage);
    // An entry leads from the page and item in the source to the page and item in the target. The
    // UIDs stand there without their databases, so the order of the two pairs matters.
    const DuplicatedItemMap& map
        = *InterfacePtr<IDuplicatedItemMap>(target.db(), target.Document())->GetItemMap();
    EXPECT_NE(std::find(map.begin(), map.end(),
                  DuplicatedItemMap::value_type{{page, overrideItem}, {copiedPage, copiedOverride}}),
        map.end());
}

TEST_F(DuplicateSpreadsTest, SpreadsSharingAMasterBringItOnceInOneStepWithProgress)
{
    Doc source(5, 2, 0);
    Doc target(1, 2, 0);
    UIDList spreads(source.db());
    const UID master = source.AddNamedMaster(2);
    // The spreads have one, two and two pages but share a master of two pages, so that master is
    // met three times.
    for (int32 i = 0; i < 3; ++i) {
        spreads.Append(source.SpreadAt(i));
        source.ApplyMaster(source.SpreadAt(i), master);
    }

    const int32 before = target.Spreads()->CountSpreads();
    // Each change overwrites the record before it, so the checks below see the final state of the
    // bar.
    struct LastBar final : IProgressObserver {
        void Changed(const ProgressRecord& changed) override { bar = changed; }
        ProgressRecord bar;
    } last;
    Progress::SetObserver(&last);
    const ErrorCode result = CreateFrom(kCreateSpreadFromSpreadCmdBoss, spreads, target);
    // The observer is a local object, so it is taken off before the first ASSERT that could leave
    // the test and end its life.
    Progress::SetObserver(nullptr);
    ASSERT_EQ(result, kNoError);

    EXPECT_EQ(target.Spreads()->CountSpreads(), before + 3);
    EXPECT_EQ(target.CountMasters(), 1);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "kDuplicateSpreadsCmd");
    const ProgressRecord& bar = last.bar;
    EXPECT_EQ(bar.title.GetText(), "DuplicateSpreadsProgress");
    // Two steps are counted for each source, so three spreads make 6; the two sources of the next
    // test make 4.
    EXPECT_EQ(bar.totalSteps, 6);
    EXPECT_EQ(bar.doneSteps, 6);
    EXPECT_TRUE(bar.finished);
    // The source is cleared when the duplication ends, while the record of which spread became
    // which copy stays.
    EXPECT_EQ(DuplicationState().GetSource(), nullptr);
    // The copies are known, for later duplications that refer to them.
    EXPECT_EQ(
        DuplicationState().FindCopy(source.db(), target.db(), spreads.At(2)), target.SpreadAt(before + 2));
}

// What the program shows on a terminal while pages are duplicated: one line, rewritten at
// each step, ended when the work is done.
TEST_F(DuplicateSpreadsTest, DuplicatingPagesShowsItsProgressAsOneLine)
{
    Doc doc(3, 2, 0);
    std::ostringstream shown;
    StreamProgress terminal(shown);
    Progress::SetObserver(&terminal);
    // The list mixes a page and a whole spread; the command takes either as a source.
    const ErrorCode result = CreateFrom(kCreatePageFromPageCmdBoss,
        UIDList(doc.db(), {doc.PageOf(doc.SpreadAt(1), 0), doc.SpreadAt(0)}), doc);
    Progress::SetObserver(nullptr);

    ASSERT_EQ(result, kNoError);
    // Each report starts with a carriage return, so it overwrites the one before. The finishing
    // report writes 4/4 once more and ends the line, which is why that text stands there twice.
    EXPECT_EQ(shown.str(),
        "\rDuplicating pages 0/4\rDuplicating pages 1/4\rDuplicating pages 2/4\rDuplicating pages 3/4"
        "\rDuplicating pages 4/4\rDuplicating pages 4/4\n");
}

// A spread linked to another that the same duplication copied is linked to that copy.
TEST_F(DuplicateSpreadsTest, ALinkToACopiedSpreadFollowsTheCopy)
{
    Doc source(5, 2, 0);
    Doc target(1, 2, 0);
    const UID first = source.SpreadAt(1);
    const UID second = source.SpreadAt(2);
    InterfacePtr<ISpreadLinkUtils> links = QueryUtils<ISpreadLinkUtils>();
    {
        CmdUtils::AutoUndoSequencePtr building(source.db());
        // The link runs from the second spread to the first.
        links->SetLinkedObject({source.db(), second}, {source.db(), first});
    }
    const int32 before = target.Spreads()->CountSpreads();

    ASSERT_EQ(
        CreateFrom(kCreateSpreadFromSpreadCmdBoss, UIDList(source.db(), {first, second}), target), kNoError);

    // The copies follow the order of the list, so the first spread's copy is at the old count and
    // the second's right after it. The link has to name the target's database, not the source's.
    EXPECT_EQ(links->GetLinkedObject({target.db(), target.SpreadAt(before + 1)}, kFalse),
        UIDRef(target.db(), target.SpreadAt(before)));
}

TEST_F(DuplicateSpreadsTest, OnlyACallersViewShowsTheLastNewSpread)
{
    Doc doc(5, 2, 0);
    InterfacePtr<IPersistUIDData> current(doc.db(), doc.Document(), IID_ICURRENTSPREAD);
    const UID before = current->GetUID();
    const UIDList spreads(doc.db(), {doc.SpreadAt(0), doc.SpreadAt(1)});

    // No view is passed, so the current spread stays where it was although two spreads were added.
    ASSERT_EQ(CreateFrom(kCreateSpreadFromSpreadCmdBoss, spreads, doc), kNoError);
    EXPECT_EQ(current->GetUID(), before);

    InterfacePtr<ILayoutControl> view(
        static_cast<ILayoutControl*>(CreateObject(kLayoutViewBoss, ILayoutControl::kIID)));
    // The view is given its document before the command uses it, so that it can show a spread of
    // that document.
    view->SetDocument({doc.db(), doc.Document()});
    ASSERT_EQ(CreateFrom(kCreatePageFromPageCmdBoss, spreads, doc, view.get()), kNoError);
    const UID last = doc.SpreadAt(doc.Spreads()->CountSpreads() - 1);
    // Both places have to agree: the current spread stored with the document and the spread that
    // the view itself shows. Of the two new spreads, the later one wins.
    EXPECT_EQ(current->GetUID(), last);
    EXPECT_EQ(view->GetSpreadRef(), UIDRef(doc.db(), last));
}

// A failure after the target's placement has changed: both documents stay as they were, and
// the target document is back in its normal mode.
TEST_F(DuplicateSpreadsTest, AFailureHalfWayLeavesBothDocumentsAsTheyWere)
{
    Doc source(5, 2, 0);
    Doc target(5, 2, 0);
    const UID from = source.SpreadAt(2);
    const UID to = target.SpreadAt(1);
    source.AddFrameOn(source.DocumentLayers()[0], source.PageOf(from, 0), 10, 10);
    const UID kept = target.AddFrameOn(target.DocumentLayers()[0], target.PageOf(to, 0), 10, 10);
    // The command has to remove this frame from the target spread, and the guard refuses. That
    // refusal is the error expected below.
    InterfacePtr<IDeletionGuard>(target.db(), kept)->SetDeletionBlocked(kTrue);
    const DocumentBytes sourceBefore = StoredBytes(*source.db());
    const DocumentBytes targetBefore = StoredBytes(*target.db());

    const ErrorCode result = RunCommand(kDuplicateSpreadCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IDuplicateSpreadCmdData>(&cmd)->Set({source.db(), from}, {target.db(), to});
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
    });

    EXPECT_EQ(result, kDeletionBlockedError);
    EXPECT_EQ(StoredBytes(*source.db()), sourceBefore);
    EXPECT_EQ(StoredBytes(*target.db()), targetBefore);
    // A failed command leaves no step behind, so there is nothing that undo could take back.
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_EQ(target.Mode(), kDocumentModeNormal);
    // The session's state has to be cleared after a failure as well as after success, or the next
    // duplication would start with an old source.
    EXPECT_EQ(DuplicationState().GetSource(), nullptr);
}

// A spread copied into a spread whose pages run the other way: each item lands on the page of
// the same index, at the same place on it.
TEST_F(DuplicateSpreadsTest, IntoASpreadRunningTheOtherWayTheCopiesKeepTheirPlaces)
{
    Doc source(5, 2, 0);
    // In the layout of Doc's constructor, page 0 of this spread spans x from 0 to 300, while page
    // 0 of the source spans -300 to 0. The first frame therefore goes from -280 to 20 and keeps
    // its distance of 20 from the page's edge.
    Doc target(5, 2, 1);
    const UID from = source.SpreadAt(1);
    const UID to = target.SpreadAt(1);
    source.AddFrameOn(source.DocumentLayers()[0], source.PageOf(from, 0), 20, 30);
    source.AddFrameOn(source.DocumentLayers()[0], source.PageOf(from, 1), 100, 200);

    ASSERT_EQ(
        RunCommand(kDuplicateSpreadCmdBoss,
            [&](ICommand& cmd) {
                CmdUtils::DataOf<IDuplicateSpreadCmdData>(&cmd)->Set({source.db(), from}, {target.db(), to});
            }),
        kNoError);

    // Each frame is 40 by 30, so the offsets (20, 30) and (100, 200) end at (60, 60) and (140,
    // 230). The whole text is compared, so a further item would fail the test too.
    EXPECT_EQ(Describe(target, to, true), "Layer 1: p0(20,30,60,60) p1(100,200,140,230);");
}

TEST_F(DuplicateSpreadsTest, AMissingSpreadOrAnotherPageCountIsRefused)
{
    Doc doc(5, 2, 0);
    const UIDRef single(doc.db(), doc.SpreadAt(0));
    const UIDRef facing(doc.db(), doc.SpreadAt(1));
    // An empty reference stands for a missing spread. The page in the third case exists in the
    // document, so the check has to be for a spread and not just for a valid UID.
    const struct {
        const char* name;
        UIDRef source, target;
    } cases[] = {
        {"no source", {}, facing},
        {"no target", facing, {}},
        {"a page that is no spread", {doc.db(), doc.PageOf(facing.GetUID(), 0)}, facing},
        {"one page less", facing, single},
    };
    // Taken once for all cases, because no refusal may change the document; each case thus starts
    // from the same state.
    const DocumentBytes before = StoredBytes(*doc.db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ErrorCode result = RunCommand(kDuplicateSpreadCmdBoss,
            [&](ICommand& cmd) { CmdUtils::DataOf<IDuplicateSpreadCmdData>(&cmd)->Set(c.source, c.target); });
        EXPECT_EQ(result, kGenericFailure);
        EXPECT_EQ(StoredBytes(*doc.db()), before);
        EXPECT_EQ(doc.Mode(), kDocumentModeNormal);
    }
}

// The spine goes along onto a document spread; a master spread keeps its own.
TEST_F(DuplicateSpreadsTest, TheTargetTakesTheSourcesBindingLocationUnlessItIsAMaster)
{
    const struct {
        const char* name;
        bool masterTarget;
        int32 expected;
    } cases[] = {
        {"a document spread", false, 1},
        {"a master spread", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc doc(5, 2, 0);
        const UID from = doc.SpreadAt(1);
        // The source's location has to differ from the 0 given to the target below, or a target
        // that took nothing over would look the same as one that did.
        ASSERT_EQ(InterfacePtr<ISpreadBindingLocation>(doc.db(), from)->Get(), 1);
        // The master gets two pages like the source spread, because another page count would be
        // refused.
        const UID to = c.masterTarget ? doc.AddNamedMaster(2) : doc.SpreadAt(2);
        doc.SetBindingLocation(to, 0);

        ASSERT_EQ(
            RunCommand(kDuplicateSpreadCmdBoss,
                [&](ICommand& cmd) {
                    CmdUtils::DataOf<IDuplicateSpreadCmdData>(&cmd)->Set({doc.db(), from}, {doc.db(), to});
                }),
            kNoError);

        EXPECT_EQ(InterfacePtr<ISpreadBindingLocation>(doc.db(), to)->Get(), c.expected);
    }
}

// A spread drawn at another scale gives its copy that scale; the copy is then stacked below
// the spread before it like any other.
TEST_F(DuplicateSpreadsTest, AScaledSpreadGivesItsCopyItsScale)
{
    Doc doc(5, 2, 0);
    const UID scaled = doc.SpreadAt(1);
    {
        // The scale is set on the spread's own transform and halves both directions; the copy's
        // matrix has to show the same 0.5 in a and d.
        CmdUtils::AutoUndoSequencePtr building(doc.db());
        InterfacePtr<ITransform>(doc.db(), scaled)->SetInnerToParentMatrix(VokMatrix::Scale(0.5, 0.5));
    }

    ASSERT_EQ(CreateFrom(kCreateSpreadFromSpreadCmdBoss, UIDList(doc.db(), {scaled}), doc), kNoError);

    const int32 count = doc.Spreads()->CountSpreads();
    const UID copy = doc.SpreadAt(count - 1);
    const VokMatrix m = InterfacePtr<ITransform>(doc.db(), copy)->GetInnerToParentMatrix();
    EXPECT_NEAR(m.a, 0.5, kRealTolerance);
    EXPECT_NEAR(m.d, 0.5, kRealTolerance);
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    // Spread coordinates would not do here, as each spread has its own. On the pasteboard y grows
    // downwards, so a top greater than the bottom of the spread before means that the copy lies
    // below it without overlap.
    const VokRect before = bounds->GetItemBounds(
        {doc.db(), doc.SpreadAt(count - 2)}, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    const VokRect after = bounds->GetItemBounds(
        {doc.db(), copy}, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    EXPECT_GT(after.top, before.bottom);
}

// What observers of the document's spread list hear, with lazy data each time: the
// duplicate-spread command and then the create-from command around it on the document, and
// the duplicate-page command on the spread it fills (which passes it on to the document).
TEST_F(DuplicateSpreadsTest, TheDuplicateCommandsAnnounceOnTheSpreadListProtocol)
{
    Doc doc(5, 2, 0);
    InterfacePtr<ISubject> documentSubject(doc.db(), doc.Document());
    // Keeps the announcements of the two commands that came with lazy data, in the order heard,
    // each with the subject it started from. Other changes on the protocol are dropped, so they do
    // not disturb the comparison.
    auto duplicates = [](const RecordingObserver& heard) {
        std::vector<std::pair<ClassID, ISubject*>> out;
        for (const auto& h : heard.fHeard)
            if ((h.change == kDuplicateSpreadCmdBoss || h.change == kCreateSpreadFromSpreadCmdBoss) && h.lazy)
                out.emplace_back(h.change, h.origin);
        return out;
    };
    {
        // This recorder ends with the braces, so the one made further down listens alone.
        RecordingObserver heard(documentSubject.get(), ISpreadList::kIID);
        ASSERT_EQ(
            CreateFrom(kCreateSpreadFromSpreadCmdBoss, UIDList(doc.db(), {doc.SpreadAt(1)}), doc), kNoError);
        // The inner command finishes first and so announces first; the one around it follows. Both
        // start from the document.
        EXPECT_EQ(duplicates(heard),
            (std::vector<std::pair<ClassID, ISubject*>>{{kDuplicateSpreadCmdBoss, documentSubject.get()},
                {kCreateSpreadFromSpreadCmdBoss, documentSubject.get()}}));
    }
    const UID target = doc.SpreadAt(0);
    InterfacePtr<ISubject> spreadSubject(doc.db(), target);
    // Listens on the document again, although the command announces on the spread. The change
    // arrives with the spread as its origin, which shows that it was passed on.
    RecordingObserver heard(documentSubject.get(), ISpreadList::kIID);
    ASSERT_EQ(RunCommand(kDuplicatePageCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IDuplicatePageCmdData>(&cmd)->Set(
                          {doc.db(), doc.PageOf(doc.SpreadAt(1), 0)}, {doc.db(), target});
                  }),
        kNoError);
    // The duplicate-page command announces the class of the duplicate-spread command, and nothing
    // from a create-from command follows, as none is run around it.
    EXPECT_EQ(duplicates(heard),
        (std::vector<std::pair<ClassID, ISubject*>>{{kDuplicateSpreadCmdBoss, spreadSubject.get()}}));
}

// One bracket for each spread of a left-to-right facing document: [|1] [2|3] [4|5].
TEST_F(DuplicateSpreadsTest, APageBecomesASpreadOfItsOwnWithItsItemsMasterAndSide)
{
    const struct {
        const char* name;
        int32 spread, page;
        int32 binding;
        // The location expected for the copy, counted as pages before the spine. A page read
        // before the spine gives 1, one read after it 0. Bound right to left, page 1 is the
        // left-hand one and is read second, hence 0.
        int32 location;
    } cases[] = {
        {"a right-hand page alone", 0, 0, 0, 0},
        {"a left-hand page", 1, 0, 0, 1},
        {"a right-hand page", 1, 1, 0, 0},
        {"a left-hand page bound right to left", 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc doc(5, 2, c.binding);
        const UID spread = doc.SpreadAt(c.spread);
        const UID layer = doc.DocumentLayers()[0];
        const int32 count = doc.Spread(spread)->CountPages();
        doc.ApplyMaster(spread, doc.AddNamedMaster(count));
        // One frame on each page of the spread; the source page's lies over its edge.
        for (int32 i = 0; i < count; ++i)
            doc.AddFrameOn(layer, doc.PageOf(spread, i), i == c.page ? kWidth - 30 : 20, 30);
        const UID page = doc.PageOf(spread, c.page);

        ASSERT_EQ(CreateFrom(kCreatePageFromPageCmdBoss, UIDList(doc.db(), {page}), doc), kNoError);

        const UID copy = doc.SpreadAt(doc.Spreads()->CountSpreads() - 1);
        // Asserted before page 0 is used: the copy holds the one page, not the whole spread it
        // came from.
        ASSERT_EQ(doc.Spread(copy)->CountPages(), 1);
        EXPECT_EQ(Describe(doc, copy), "Layer 1: p0(270,30,310,60);");
        EXPECT_EQ(InterfacePtr<ISpreadBindingLocation>(doc.db(), copy)->Get(), c.location);
        // Within one document the master is shared and not copied, so the UIDs themselves are
        // equal.
        EXPECT_EQ(MasterOf(doc, doc.PageOf(copy, 0)), MasterOf(doc, page));
        EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "kDuplicatePageCmd");
    }
}

TEST_F(DuplicateSpreadsTest, AMastersPageOrSpreadGivesASpreadBasedOnItWithoutItems)
{
    Doc doc(3, 2, 0);
    const UID master = doc.AddNamedMaster(2);
    doc.AddFrameOn(doc.DocumentLayers()[0], doc.PageOf(master, 0), 10, 10);

    // The page comes before the master spread in the list, so its copy is the last but one spread
    // and the master's copy the last.
    ASSERT_EQ(CreateFrom(kCreatePageFromPageCmdBoss, UIDList(doc.db(), {doc.PageOf(master, 1), master}), doc),
        kNoError);

    const int32 spreads = doc.Spreads()->CountSpreads();
    const UID onePage = doc.SpreadAt(spreads - 2);
    const UID twoPages = doc.SpreadAt(spreads - 1);
    EXPECT_EQ(doc.Spread(onePage)->CountPages(), 1);
    EXPECT_EQ(doc.Spread(twoPages)->CountPages(), 2);
    for (UID copy : {onePage, twoPages}) {
        // The frame on the master is not copied as an item of the new spread; it belongs to the
        // master, on which the new spread is based.
        EXPECT_EQ(Describe(doc, copy), "");
        // The one-page spread also names the whole master spread as its master, though its source
        // was the second page of that master.
        EXPECT_EQ(MasterOf(doc, doc.PageOf(copy, 0)), master);
    }
}

} // namespace
