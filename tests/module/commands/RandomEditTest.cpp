// Seeded random sequences of the page and spread commands on documents of single and facing
// pages in both bindings. After every command the document is compared with a plain model
// of its spreads and pages kept beside it, and each page's frame must still lie on its page;
// at the end everything is undone, which must give back the bytes of the start, and redone,
// which must give back those of the end.
//
// Pages are also resized (the page size command and the page set-up's size) under random
// layout policies; every page must then have the document's page size.
//
// QUIRE_RANDOM_STEPS sets the number of steps for each document (the default run is short).
// To add a kind of step, add a function and a row to kSteps.

#include "app/document/CreateDocument.h"
#include "app/items/ItemClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/ITransform.h"
#include "host/layers/ILayerList.h"
#include "host/om/Boss.h"
#include "host/prefs/Preferences.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IDocSetupCmdData.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IMovePageData.h"
#include "module/interfaces/INewSpreadCmdData.h"
#include "module/interfaces/IPageCmdData.h"
#include "module/interfaces/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// The plain model: spreads holding pages in order, which spreads are islands, and the
// binding location of each spread where the model can know it.

struct ModelSpread {
    std::vector<UID> pages;
    bool island = false;
    /// The stored binding location; nothing where it was computed from the layout or moved.
    std::optional<int32> binding;
    bool operator==(const ModelSpread&) const = default;
};

/// What the binding-location command stores for a request on a spread of count pages.
std::optional<int32> StoredLocation(std::optional<int32> asked, int32 count)
{
    if (!asked || *asked == kBindingLocationUnset)
        return std::nullopt;
    if (*asked == kBindingLocationAtEnd || *asked > count)
        return count;
    return std::min(*asked, count);
}

struct Model {
    int32 pagesPerSpread = 2;
    int32 binding = kLeftToRightBinding;
    bool allowShuffle = true;
    /// The document's page size, which every page has.
    VokReal width = 0, height = 0;
    std::vector<ModelSpread> spreads;

    int32 PagesBefore(int32 spread) const
    {
        int32 n = 0;
        for (int32 i = 0; i < spread; ++i)
            n += int32(spreads[std::size_t(i)].pages.size());
        return n;
    }
    int32 CountPages() const { return PagesBefore(int32(spreads.size())); }
    std::vector<UID> Order() const
    {
        std::vector<UID> order;
        for (const ModelSpread& s : spreads)
            order.insert(order.end(), s.pages.begin(), s.pages.end());
        return order;
    }
    /// The spread holding the page and its index there.
    std::pair<int32, int32> Find(UID page) const
    {
        for (std::size_t s = 0; s < spreads.size(); ++s) {
            const auto& pages = spreads[s].pages;
            if (auto it = std::find(pages.begin(), pages.end(), page); it != pages.end())
                return {int32(s), int32(it - pages.begin())};
        }
        return {-1, -1};
    }

    /// The pages from the spread at from on, regrouped as the document's pages per spread and
    /// numbering ask (one section, numbered from 1): a facing page with an odd number starts
    /// a spread alone when it is the first page or follows an island; otherwise pages pair up
    /// unless the next one lies on another island. Islands, and every spread while shuffling
    /// is off, keep their pages.
    void Regroup(int32 from)
    {
        from = std::max(from, int32(0));
        if (from >= int32(spreads.size()))
            return;
        struct Entry {
            UID page;
            int32 spread;
        };
        std::vector<Entry> flat;
        for (int32 s = from; s < int32(spreads.size()); ++s)
            for (UID page : spreads[std::size_t(s)].pages)
                flat.push_back({page, s});
        const int32 before = PagesBefore(from);
        int32 number = before + 1;
        bool previousIsland = from > 0 && spreads[std::size_t(from - 1)].island;
        std::vector<ModelSpread> out(spreads.begin(), spreads.begin() + from);
        std::size_t i = 0;
        while (i < flat.size()) {
            const ModelSpread& holder = spreads[std::size_t(flat[i].spread)];
            ModelSpread record;
            int32 count = 1;
            std::optional<int32> location;
            if (!allowShuffle || holder.island) {
                count = int32(holder.pages.size());
                record.island = holder.island;
                if (holder.binding)
                    location = count < *holder.binding ? count : *holder.binding;
            } else if (pagesPerSpread == 1) {
                if (holder.binding)
                    location = *holder.binding > 1 ? 1 : *holder.binding;
            } else {
                const bool first = before + int32(i) == 0;
                if (first)
                    number = 1;
                if (number % 2 == 1 && (first || previousIsland)) {
                    location = 0;
                } else {
                    location = 1;
                    const bool next = i + 1 < flat.size();
                    if (next
                        && !(flat[i + 1].spread != flat[i].spread
                            && spreads[std::size_t(flat[i + 1].spread)].island))
                        count = 2;
                }
            }
            for (int32 k = 0; k < count; ++k)
                record.pages.push_back(flat[i + std::size_t(k)].page);
            record.binding = StoredLocation(location, count);
            number += count;
            i += std::size_t(count);
            previousIsland = holder.island;
            out.push_back(record);
        }
        spreads = out;
    }

    /// Whether regrouping the whole document would change nothing, bindings included.
    bool Regrouped() const
    {
        Model m = *this;
        m.Regroup(0);
        return m.spreads == spreads;
    }

    /// The side the page at index k of the spread shows; nothing where the model does not
    /// know the spread's binding location.
    std::optional<int32> SideOf(int32 spread, int32 k) const
    {
        if (pagesPerSpread == 1)
            return kUnsidedPage;
        const std::optional<int32> location = spreads[std::size_t(spread)].binding;
        if (!location || *location == kBindingLocationUnset)
            return std::nullopt;
        const bool beforeSpine = *location == kBindingLocationAtEnd || k < *location;
        if (binding == kLeftToRightBinding)
            return beforeSpine ? kLeftPage : kRightPage;
        return beforeSpine ? kRightPage : kLeftPage;
    }
};

std::string Describe(const Model& m)
{
    std::ostringstream out;
    int32 n = 1;
    for (const ModelSpread& s : m.spreads) {
        out << '[';
        for (std::size_t k = 0; k < s.pages.size(); ++k)
            out << (k ? " " : "") << n++;
        out << ']' << (s.island ? "*" : "") << ' ';
    }
    return out.str();
}

// ---------------------------------------------------------------------------------------
// One document under random edits.

class Edits {
public:
    Edits(uint32 seed, const NewDocOptionValues& options)
        : fRandom(seed)
    {
        fDataBase = CreateDocument(options);
        if (!fDataBase)
            return;
        fModel.pagesPerSpread = options.pagesPerSpread;
        fModel.binding = options.binding;
        {
            InterfacePtr<IDocumentNode> node(QueryDocumentNode(DB()));
            const VokPageSize size = QueryPreferences<IPageSetupPrefs>(node.get())->GetPageSize();
            fModel.width = size.width;
            fModel.height = size.height;
        }
        // The model starts from the document as it was made.
        for (int32 i = 0; i < Spreads()->CountSpreads(); ++i) {
            const UID spread = Spreads()->GetSpreadUIDAt(i);
            InterfacePtr<ISpread> s(DB(), spread);
            ModelSpread m;
            for (int32 k = 0; k < s->CountPages(); ++k)
                m.pages.push_back(s->GetPageUIDAt(k));
            m.binding = InterfacePtr<ISpreadBindingLocation>(DB(), spread)->Get();
            fModel.spreads.push_back(m);
        }
        fSpreadLimit = QueryUtils<IPageStructureUtils>()->GetSpreadPageLimit();
        AddFrames();
    }

    /// A frame on each page, on the document's first layer, which must stay on its page
    /// through every command and go with it.
    void AddFrames()
    {
        InterfacePtr<ILayerList> layers(DB(), DB()->GetRootUID());
        InterfacePtr<IVokUnknown> layer(DB(), layers->GetLayerUID(1), IDocumentLayer::kIID);
        for (const ModelSpread& spread : fModel.spreads)
            for (UID page : spread.pages) {
                InterfacePtr<ISpread> s(DB(), InterfacePtr<IHierarchy>(DB(), page)->GetRootUID());
                InterfacePtr<ISpreadLayerLink> content(s->QuerySpreadLayerFor(layer.get(), nullptr, kFalse));
                const UID frame = DB()->NewObject(kFrameItemBoss);
                InterfacePtr<IHierarchy>(DB(), ::GetUID(content.get()))
                    ->AddChild(InterfacePtr<IHierarchy>(DB(), frame).get());
                const VokRect b = BoundsOf(page);
                InterfacePtr<IGeometry>(DB(), frame)->SetPathBoundingBox({0, 0, 40, 40});
                InterfacePtr<ITransform>(DB(), frame)
                    ->SetInnerToParentMatrix(VokMatrix::Translation(b.left + 20, b.top + 20));
                fFrames.emplace_back(frame, page);
            }
        NoteFrameOffsets();
    }

    static bool Within(const VokRect& f, const VokRect& b)
    {
        return f.left >= b.left - 1e-6 && f.right <= b.right + 1e-6 && f.top >= b.top - 1e-6
            && f.bottom <= b.bottom + 1e-6;
    }

    /// The pages of the frames whose places are checked.
    std::vector<UID> FramedPages() const
    {
        std::vector<UID> out;
        for (std::size_t i = 0; i < fFrames.size(); ++i)
            if (fOffsets[i] && DB()->GetClass(fFrames[i].second) != kInvalidClass)
                out.push_back(fFrames[i].second);
        return out;
    }

    /// The tracked frames whose pages scale their items with the page.
    std::vector<UID> ScalingFrames() const
    {
        std::vector<UID> out;
        for (std::size_t i = 0; i < fFrames.size(); ++i)
            if (fOffsets[i])
                if (InterfacePtr<ILayoutObject> layout(DB(), fFrames[i].second);
                    layout && layout->GetLayoutPolicy() == ILayoutObject::kLayoutPolicyScale)
                    out.push_back(fFrames[i].first);
        return out;
    }

    /// After a resize, a frame whose page scales its items must still lie on that page.
    void CheckScaledFrames(const std::vector<UID>& frames, const std::string& what) const
    {
        for (UID frame : frames) {
            const auto it = std::find_if(
                fFrames.begin(), fFrames.end(), [&](const auto& entry) { return entry.first == frame; });
            EXPECT_TRUE(Within(BoundsOf(frame), BoundsOf(it->second)))
                << what << ": frame " << frame.Get() << " left its scaling page";
        }
    }

    /// Notes where the frames now lie on their pages. Resizing a page re-lays its items by the
    /// page's layout policy, so after a resize only the frames' places from then on are checked.
    void NoteFrameOffsets()
    {
        fOffsets.assign(fFrames.size(), std::nullopt);
        for (std::size_t i = 0; i < fFrames.size(); ++i) {
            const auto& [frame, page] = fFrames[i];
            if (DB()->GetClass(page) == kInvalidClass || DB()->GetClass(frame) == kInvalidClass)
                continue;
            const VokRect f = BoundsOf(frame), b = BoundsOf(page);
            if (Within(f, b)
                && InterfacePtr<IHierarchy>(DB(), frame)->GetRootUID()
                    == InterfacePtr<IHierarchy>(DB(), page)->GetRootUID())
                fOffsets[i] = f.LeftTop() - b.LeftTop();
        }
    }

    VokRect BoundsOf(UID item) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {DB(), item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }

    IDataBase* DB() const { return fDataBase.get(); }
    UIDRef Document() const { return {DB(), DB()->GetRootUID()}; }
    InterfacePtr<ISpreadList> Spreads() const { return {DB(), DB()->GetRootUID()}; }
    UID SpreadAt(int32 i) const { return Spreads()->GetSpreadUIDAt(i); }
    int32 CountSpreads() const { return int32(fModel.spreads.size()); }

    /// A number from lo to hi, both included.
    int32 Pick(int32 lo, int32 hi)
    {
        EXPECT_LE(lo, hi);
        return hi <= lo ? lo : std::uniform_int_distribution<int32>(lo, hi)(fRandom);
    }
    bool Chance(int32 percent) { return Pick(1, 100) <= percent; }

    /// The document's pages, in order, of the new pages that the list names.
    std::vector<UID> InDocumentOrder(const UIDList& made) const
    {
        std::vector<UID> order;
        InterfacePtr<IPageList> pages(DB(), DB()->GetRootUID());
        for (int32 i = 0; i < pages->CountPages(); ++i)
            if (made.Contains(pages->GetPageUIDAt(i)))
                order.push_back(pages->GetPageUIDAt(i));
        return order;
    }

    /// Compares the document with the model; answers what differs, empty when nothing does.
    std::string Compare() const
    {
        std::ostringstream diff;
        InterfacePtr<ISpreadList> spreads = Spreads();
        if (spreads->CountSpreads() != CountSpreads())
            diff << "spreads " << spreads->CountSpreads() << " against " << CountSpreads() << "; ";
        InterfacePtr<IPageList> pageList(DB(), DB()->GetRootUID());
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        for (int32 i = 0; i < std::min(spreads->CountSpreads(), CountSpreads()); ++i) {
            const ModelSpread& m = fModel.spreads[std::size_t(i)];
            InterfacePtr<ISpread> s(DB(), spreads->GetSpreadUIDAt(i));
            std::vector<UID> pages;
            for (int32 k = 0; k < s->CountPages(); ++k)
                pages.push_back(s->GetPageUIDAt(k));
            if (pages != m.pages)
                diff << "pages of spread " << i << "; ";
            for (int32 k = 0; k < int32(pages.size()); ++k) {
                const VokRect own
                    = InterfacePtr<IGeometry>(DB(), pages[std::size_t(k)])->GetPathBoundingBox();
                if (!RealEqual(own.Width(), fModel.width) || !RealEqual(own.Height(), fModel.height))
                    diff << "page " << k << " of spread " << i << " is " << own.Width() << " by "
                         << own.Height() << " not " << fModel.width << " by " << fModel.height << "; ";
            }
            if (bool(InterfacePtr<IIslandSpreadData>(DB(), spreads->GetSpreadUIDAt(i))->Get()) != m.island)
                diff << "island flag of spread " << i << "; ";
            const int32 location
                = InterfacePtr<ISpreadBindingLocation>(DB(), spreads->GetSpreadUIDAt(i))->Get();
            if (m.binding && *m.binding != location)
                diff << "binding location of spread " << i << " is " << location << " not " << *m.binding
                     << "; ";
            for (int32 k = 0; k < int32(pages.size()) && pages == m.pages; ++k) {
                const std::optional<int32> side = fModel.SideOf(i, k);
                if (side && pageList->GetPageSide(pages[std::size_t(k)]) != *side)
                    diff << "side of page " << k << " of spread " << i << " is "
                         << pageList->GetPageSide(pages[std::size_t(k)]) << " not " << *side << "; ";
            }
            // The pages of a spread run in reading order: to the right from left to right,
            // to the left from right to left.
            for (int32 k = 1; k < int32(pages.size()); ++k) {
                const VokRect a = bounds->GetItemBounds({DB(), pages[std::size_t(k - 1)]},
                    Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
                const VokRect b = bounds->GetItemBounds({DB(), pages[std::size_t(k)]},
                    Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
                const bool inOrder = fModel.binding == kLeftToRightBinding ? b.left >= a.right - 1e-6
                                                                           : b.right <= a.left + 1e-6;
                if (!inOrder)
                    diff << "page " << k << " of spread " << i << " out of reading order; ";
            }
        }
        for (std::size_t i = 0; i < fFrames.size(); ++i) {
            const auto& [frame, page] = fFrames[i];
            // A frame that a resize left off its page no longer belongs to the page.
            if (!fOffsets[i])
                continue;
            const bool pageGone = DB()->GetClass(page) == kInvalidClass;
            const bool frameGone = DB()->GetClass(frame) == kInvalidClass;
            if (pageGone || frameGone) {
                if (pageGone != frameGone)
                    diff << "frame " << frame.Get() << (frameGone ? " lost" : " outlives its page") << "; ";
                continue;
            }
            const UID frameSpread = InterfacePtr<IHierarchy>(DB(), frame)->GetRootUID();
            const UID pageSpread = InterfacePtr<IHierarchy>(DB(), page)->GetRootUID();
            const VokRect f = BoundsOf(frame);
            const VokRect b = BoundsOf(page);
            if (frameSpread != pageSpread || !Within(f, b))
                diff << "frame " << frame.Get() << " left its page; ";
            else if (f.LeftTop() - b.LeftTop() != *fOffsets[i])
                diff << "frame " << frame.Get() << " moved on its page; ";
        }
        std::vector<UID> order;
        for (int32 i = 0; i < pageList->CountPages(); ++i)
            order.push_back(pageList->GetPageUIDAt(i));
        if (order != fModel.Order())
            diff << "page list order; ";
        return diff.str();
    }

    std::unique_ptr<IDataBase> fDataBase;
    Model fModel;
    std::vector<std::pair<UID, UID>> fFrames; // frame, page
    /// Where each frame lies on its page, from the page's left-top corner; nothing for a
    /// frame that a resize left off its page.
    std::vector<std::optional<VokPoint>> fOffsets;
    std::mt19937 fRandom;
    int32 fSpreadLimit = 0;
};

/// What a step did, for the messages, and the error it expects the command to answer.
struct Outcome {
    std::string what;
    ErrorCode expected = kNoError;
    ErrorCode answered = kNoError;
};

// ---------------------------------------------------------------------------------------
// The steps. Each picks its arguments, predicts the model, runs the command and answers what
// it did; an answer without text means the step did not apply to the document as it is.

/// Documents are kept small, so that long runs stay quick.
constexpr int32 kMaxPages = 40;

Outcome InsertPages(Edits& e)
{
    Model& m = e.fModel;
    if (m.CountPages() > kMaxPages)
        return {};
    const int32 s = e.Pick(0, e.CountSpreads() - 1);
    const int32 n = int32(m.spreads[std::size_t(s)].pages.size());
    const int32 position = e.Chance(25) ? -1 : e.Pick(0, n);
    const int32 count = e.Pick(1, 3);
    // Fill mode regroups from a spread the command chooses; the model follows it where
    // regrouping from the start gives the same.
    const bool fill = m.allowShuffle && m.Regrouped() && e.Chance(60);
    const int32 at = position == -1 ? n : position;
    Outcome o{"insert " + std::to_string(count) + " at " + std::to_string(position) + " of spread "
        + std::to_string(s) + (fill ? " filling" : "")};
    const bool islandMiddle = m.spreads[std::size_t(s)].island && at != 0 && at != n;
    if ((!fill || islandMiddle) && n + count > e.fSpreadLimit)
        o.expected = kCantExceedSpreadPageLimitError;

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageCmdBoss));
    CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(
        {e.DB(), e.SpreadAt(s)}, count, position, nullptr, nullptr, kVokPageSizeDefault);
    CmdUtils::DataOf<IBoolData>(cmd.get())->Set(fill ? kTrue : kFalse);
    o.answered = CmdUtils::ProcessCommand(cmd.get());
    if (o.answered != kNoError || o.expected != kNoError)
        return o;

    const std::vector<UID> made = e.InDocumentOrder(cmd->GetItemList());
    auto& pages = m.spreads[std::size_t(s)].pages;
    if (!fill || islandMiddle) {
        pages.insert(pages.begin() + at, made.begin(), made.end());
    } else if (m.pagesPerSpread == 1) {
        // Each new page gets a spread of its own, whose binding location it computes.
        std::vector<ModelSpread> own;
        for (UID page : made)
            own.push_back({{page}, false, 0});
        m.spreads.insert(m.spreads.begin() + s + (at == 0 ? 0 : 1), own.begin(), own.end());
    } else if (m.spreads[std::size_t(s)].island) {
        // Pages at either end of an island go outside it.
        ModelSpread loose;
        loose.pages = made;
        m.spreads.insert(m.spreads.begin() + s + (at == 0 ? 0 : 1), loose);
    } else {
        pages.insert(pages.begin() + at, made.begin(), made.end());
    }
    if (fill)
        m.Regroup(0);
    return o;
}

Outcome DeletePages(Edits& e)
{
    Model& m = e.fModel;
    if (m.CountPages() < 2)
        return {};
    const std::vector<UID> order = m.Order();
    std::vector<UID> doomed;
    const int32 count = e.Pick(1, std::min(int32(order.size()) - 1, 2));
    while (int32(doomed.size()) < count) {
        const UID page = order[std::size_t(e.Pick(0, int32(order.size()) - 1))];
        if (std::find(doomed.begin(), doomed.end(), page) == doomed.end())
            doomed.push_back(page);
    }
    const bool redistribute = e.Chance(70);
    Outcome o{"delete " + std::to_string(count) + " pages" + (redistribute ? " regrouping" : "")};

    int32 lowest = m.CountPages();
    for (UID page : doomed)
        lowest = std::min(lowest, int32(std::find(order.begin(), order.end(), page) - order.begin()));
    int32 firstSpread = 0;
    for (int32 s = 0, seen = 0; s < e.CountSpreads();
         seen += int32(m.spreads[std::size_t(s)].pages.size()), ++s)
        if (lowest < seen + int32(m.spreads[std::size_t(s)].pages.size())) {
            firstSpread = s > 0 ? s - 1 : 0;
            break;
        }
    for (UID page : doomed) {
        const auto [s, k] = m.Find(page);
        ModelSpread& spread = m.spreads[std::size_t(s)];
        if (spread.binding && k < *spread.binding && spread.pages.size() > 1)
            spread.binding = *spread.binding - 1;
        spread.pages.erase(spread.pages.begin() + k);
        if (spread.pages.empty())
            m.spreads.erase(m.spreads.begin() + s);
    }
    if (redistribute) {
        const int32 c = e.CountSpreads();
        m.Regroup(firstSpread < c - 1 ? firstSpread : c - 1);
    }

    o.answered = RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
        UIDList list(e.DB());
        for (UID page : doomed)
            list.Append(page);
        cmd.SetItemList(list);
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(redistribute ? kTrue : kFalse);
    });
    return o;
}

Outcome MovePage(Edits& e)
{
    Model& m = e.fModel;
    const std::vector<UID> order = m.Order();
    const UID page = order[std::size_t(e.Pick(0, int32(order.size()) - 1))];
    const auto [s, k] = m.Find(page);
    const int32 t = e.Pick(0, e.CountSpreads() - 1);
    const int32 n = int32(m.spreads[std::size_t(t)].pages.size());
    int32 position = e.Chance(15) ? e.Pick(-1, n + 3) : e.Pick(0, n);
    Outcome o{"move a page of spread " + std::to_string(s) + " to " + std::to_string(position) + " of spread "
        + std::to_string(t)};
    const UIDRef target(e.DB(), e.SpreadAt(t));
    if (position < 0 || position > n)
        position = n;
    if (s == t && position == n)
        position = n - 1;
    const int32 after = s == t ? n : n + 1;
    if ((m.spreads[std::size_t(t)].island || !m.allowShuffle) && after > e.fSpreadLimit)
        o.expected = kCantExceedSpreadPageLimitError;
    // The side of the spine a page goes on when it lands right at the binding location; callers
    // name it in page order, so in a right-to-left document the two ends trade places.
    const int32 sides[] = {kBindingSideLeft, kBindingSideRight, kBindingSideUnset};
    const int32 side = sides[e.Pick(0, 2)];
    const bool16 keepItems = e.Chance(50) ? kTrue : kFalse;
    o.what += " side " + std::to_string(side) + (keepItems ? " keeping items" : "");
    o.answered = RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IMovePageData>(&cmd)->Set(target, position, kFalse, -1);
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(keepItems);
        CmdUtils::DataOf<IBindingSideData>(&cmd)->Set(side);
        cmd.SetItemList(UIDList(e.DB(), {page}));
    });
    if (o.answered != kNoError || o.expected != kNoError)
        return o;

    // Both spines stay in front of the same pages: a page that leaves from before the spine
    // moves it back, one that lands before it moves it on; landing right at it, the side says.
    const bool leftSide
        = (m.binding == kRightToLeftBinding ? (side == kBindingSideRight) : (side == kBindingSideLeft));
    const bool same = s == t;
    const std::optional<int32> l = m.spreads[std::size_t(t)].binding;
    const std::optional<int32> ls = m.spreads[std::size_t(s)].binding;
    std::optional<int32> targetLocation = l; // unknown stays unknown
    std::optional<int32> sourceLocation = ls;
    if (l && *l == kBindingLocationUnset) {
        targetLocation.reset(); // computed again from the layout
    } else if (l && same) {
        int32 moved = k < *l ? *l - 1 : *l;
        if (position < moved || (position == moved && leftSide))
            ++moved;
        targetLocation = moved;
    } else if (l && (*l > position || (*l == position && leftSide))) {
        targetLocation = *l + 1;
    }
    if (ls && !same && k < *ls)
        sourceLocation = *ls - 1;

    ModelSpread& source = m.spreads[std::size_t(s)];
    source.pages.erase(source.pages.begin() + k);
    ModelSpread& into = m.spreads[std::size_t(t)];
    into.pages.insert(into.pages.begin() + position, page);
    into.binding = targetLocation ? StoredLocation(targetLocation, int32(into.pages.size())) : std::nullopt;
    if (!same)
        source.binding
            = sourceLocation ? StoredLocation(sourceLocation, int32(source.pages.size())) : std::nullopt;
    if (source.pages.empty())
        m.spreads.erase(m.spreads.begin() + s);
    return o;
}

Outcome NewSpreads(Edits& e)
{
    Model& m = e.fModel;
    if (m.CountPages() > kMaxPages)
        return {};
    const int32 count = e.Pick(1, 2);
    const int32 position = e.Chance(30) ? -1 : e.Pick(0, e.CountSpreads());
    Outcome o{"new " + std::to_string(count) + " spreads at " + std::to_string(position)};
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
    CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(
        e.Document(), count, position, 0, -1, nullptr, nullptr, nullptr, kVokPageSizeDefault);
    o.answered = CmdUtils::ProcessCommand(cmd.get());
    if (o.answered != kNoError)
        return o;
    const int32 at = position == -1 ? e.CountSpreads() : position;
    const UIDList made = cmd->GetItemList();
    for (int32 i = 0; i < made.Length(); ++i) {
        ModelSpread spread;
        InterfacePtr<ISpread> s(e.DB(), made[i]);
        for (int32 k = 0; k < s->CountPages(); ++k)
            spread.pages.push_back(s->GetPageUIDAt(k));
        EXPECT_EQ(int32(spread.pages.size()), m.pagesPerSpread)
            << o.what << ": the pages of new spread " << i;
        m.spreads.insert(m.spreads.begin() + at + i, spread);
    }
    return o;
}

Outcome DeleteSpread(Edits& e)
{
    Model& m = e.fModel;
    if (e.CountSpreads() < 2)
        return {};
    const int32 s = e.Pick(0, e.CountSpreads() - 1);
    const bool redistribute = e.Chance(60);
    Outcome o{"delete spread " + std::to_string(s) + (redistribute ? " regrouping" : "")};
    const UID spread = e.SpreadAt(s);
    const bool regroup = redistribute && (s == 0 || m.spreads[std::size_t(s)].island);
    m.spreads.erase(m.spreads.begin() + s);
    if (regroup)
        m.Regroup(0);
    o.answered = RunCommand(kDeleteSpreadCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(e.DB(), {spread}));
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(redistribute ? kTrue : kFalse);
    });
    return o;
}

Outcome MoveSpreads(Edits& e)
{
    Model& m = e.fModel;
    const int32 c = e.CountSpreads();
    std::vector<int32> moving{e.Pick(0, c - 1)};
    if (c > 2 && e.Chance(40))
        if (const int32 other = e.Pick(0, c - 1); other != moving[0])
            moving.push_back(other);
    const int32 before = e.Pick(0, c); // c: the end
    Outcome o{"move " + std::to_string(moving.size()) + " spreads before " + std::to_string(before)};
    UIDList list(e.DB());
    for (int32 i : moving)
        list.Append(e.SpreadAt(i));
    const UIDRef target(e.DB(), before == c ? kInvalidUID : e.SpreadAt(before));

    // The moved spreads keep their order and go in front of the first spread from the target
    // on that does not move.
    std::vector<int32> sorted = moving;
    std::sort(sorted.begin(), sorted.end());
    std::vector<ModelSpread> others, moved;
    int32 insertAt = -1;
    for (int32 i = 0; i < c; ++i) {
        const bool isMoving = std::find(sorted.begin(), sorted.end(), i) != sorted.end();
        if (isMoving) {
            moved.push_back(m.spreads[std::size_t(i)]);
            continue;
        }
        if (insertAt == -1 && i >= before)
            insertAt = int32(others.size());
        others.push_back(m.spreads[std::size_t(i)]);
    }
    if (insertAt == -1)
        insertAt = int32(others.size());
    others.insert(others.begin() + insertAt, moved.begin(), moved.end());
    m.spreads = others;

    o.answered = RunCommand(kMoveSpreadCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(list);
        CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(target);
    });
    return o;
}

Outcome Shuffling(Edits& e)
{
    Model& m = e.fModel;
    const bool allow = !m.allowShuffle || e.Chance(30);
    Outcome o{allow ? "shuffling on" : "shuffling off"};
    m.allowShuffle = allow;
    if (allow)
        m.Regroup(0);
    o.answered = RunCommand(kSetPageLayoutPrefsCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IPageLayoutPrefsCmdData>(&cmd)->Set(e.Document(), allow, kFalse);
    });
    return o;
}

Outcome Island(Edits& e)
{
    Model& m = e.fModel;
    const int32 s = e.Pick(0, e.CountSpreads() - 1);
    const bool island = !m.spreads[std::size_t(s)].island || e.Chance(20);
    Outcome o{std::string(island ? "island " : "no island ") + std::to_string(s)};
    m.spreads[std::size_t(s)].island = island;
    if (!island)
        m.Regroup(s - 1);
    o.answered = RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(island ? kTrue : kFalse);
        cmd.SetItemList(UIDList(e.DB(), {e.SpreadAt(s)}));
    });
    return o;
}

/// The page set-up command. With the pages per spread or the binding changed, the islands
/// go and the whole document is regrouped; with a new size, every page takes it.
Outcome ChangeSetup(Edits& e, int32 pagesPerSpread, int32 binding, const std::string& what,
    std::optional<VokPageSize> resize = std::nullopt)
{
    Model& m = e.fModel;
    Outcome o{what};
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(e.DB()));
    InterfacePtr<IPageSetupPrefs> p = QueryPreferences<IPageSetupPrefs>(node.get());
    const VokPageSize size = resize ? *resize : p->GetPageSize();
    const bool16 wide = resize ? (size.width > size.height ? kTrue : kFalse) : p->GetWideOrientation();
    m.width = size.width;
    m.height = size.height;
    // A new size alone leaves the spreads as they are.
    if (pagesPerSpread != m.pagesPerSpread || binding != m.binding) {
        m.pagesPerSpread = pagesPerSpread;
        m.binding = binding;
        for (ModelSpread& s : m.spreads)
            s.island = false;
        m.Regroup(0);
    }
    o.answered = RunCommand(kSetPageSetupPrefsCmdBoss, [&](ICommand& cmd) {
        auto* data = CmdUtils::DataOf<IDocSetupCmdData>(&cmd);
        data->Set(e.Document(), size, int16(m.CountPages()), int16(pagesPerSpread), wide, binding,
            p->GetBindingOption());
        data->SetBleed(p->GetBleed());
        data->SetUniformBleed(p->GetUniformBleed());
        data->SetSlug(p->GetSlug());
        data->SetUniformSlug(p->GetUniformSlug());
    });
    return o;
}

Outcome PagesPerSpread(Edits& e)
{
    const int32 now = e.fModel.pagesPerSpread == 1 ? 2 : 1;
    return ChangeSetup(e, now, e.fModel.binding, "pages per spread " + std::to_string(now));
}

Outcome Binding(Edits& e)
{
    const int32 now = e.fModel.binding == kLeftToRightBinding ? kRightToLeftBinding : kLeftToRightBinding;
    return ChangeSetup(
        e, e.fModel.pagesPerSpread, now, now == kLeftToRightBinding ? "left to right" : "right to left");
}

/// A page size the frames fit on, in whole points.
VokPageSize PickSize(Edits& e)
{
    return {VokReal(e.Pick(30, 120) * 10), VokReal(e.Pick(30, 120) * 10)};
}

std::string SizeText(const VokPageSize& size)
{
    return std::to_string(int32(size.width)) + " by " + std::to_string(int32(size.height));
}

/// The page size command: every page has the document's size, so all of them take the new one.
Outcome ResizePages(Edits& e)
{
    const VokPageSize size = PickSize(e);
    Outcome o{"page size " + SizeText(size)};
    const std::vector<UID> scaling = e.ScalingFrames();
    e.fModel.width = size.width;
    e.fModel.height = size.height;
    o.answered = RunCommand(kSetPageSizeCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(e.Document(), size, 0, 0, kFalse, 0, kFalse);
    });
    if (o.answered == kNoError)
        e.CheckScaledFrames(scaling, o.what);
    e.NoteFrameOffsets();
    return o;
}

Outcome SetupSize(Edits& e)
{
    const VokPageSize size = PickSize(e);
    const std::vector<UID> scaling = e.ScalingFrames();
    Outcome o
        = ChangeSetup(e, e.fModel.pagesPerSpread, e.fModel.binding, "set-up size " + SizeText(size), size);
    if (o.answered == kNoError)
        e.CheckScaledFrames(scaling, o.what);
    e.NoteFrameOffsets();
    return o;
}

/// A layout policy, any of them, on one or two random pages; the pages must hold it after.
Outcome SetPolicy(Edits& e)
{
    // Pages that hold a tracked frame are picked more often, so that resizes re-lay frames.
    const std::vector<UID> order = e.fModel.Order();
    const std::vector<UID> framed = e.FramedPages();
    UIDList pages(e.DB());
    for (int32 n = e.Pick(1, 2); n > 0; --n) {
        const std::vector<UID>& from = !framed.empty() && e.Chance(50) ? framed : order;
        if (const UID page = from[std::size_t(e.Pick(0, int32(from.size()) - 1))]; !pages.Contains(page))
            pages.Append(page);
    }
    const int32 policy = e.Pick(ILayoutObject::kLayoutPolicyOff, ILayoutObject::kLayoutPolicyFollowMaster);
    Outcome o{"policy " + std::to_string(policy) + " on " + std::to_string(pages.Length()) + " pages"};
    o.answered = RunCommand(kSetLayoutPolicyCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(pages);
        CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd)->SetLayoutPolicy(policy);
    });
    for (int32 i = 0; i < pages.Length(); ++i)
        EXPECT_EQ(InterfacePtr<ILayoutObject>(e.DB(), pages[i])->GetLayoutPolicy(), policy) << o.what;
    return o;
}

struct Step {
    Outcome (*run)(Edits&);
    int32 weight;
};

const Step kSteps[] = {
    {InsertPages, 6},
    {DeletePages, 5},
    {MovePage, 5},
    {NewSpreads, 3},
    {DeleteSpread, 3},
    {MoveSpreads, 3},
    {Shuffling, 2},
    {Island, 3},
    {PagesPerSpread, 1},
    {Binding, 1},
    {ResizePages, 2},
    {SetupSize, 1},
    {SetPolicy, 3},
};

int32 StepsPerDocument()
{
    const char* asked = std::getenv("QUIRE_RANDOM_STEPS");
    const int32 steps = asked ? std::atoi(asked) : 0;
    return steps > 0 ? steps : 60;
}

struct Start {
    uint32 seed;
    int32 pagesPerSpread;
    int32 binding;
    int32 pages;
};

class RandomEditTest : public AppTest, public ::testing::WithParamInterface<Start> {
protected:
    void TearDown() override
    {
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }
};

TEST_P(RandomEditTest, TheDocumentFollowsThePlainModelAndUndoesToItsFirstBytes)
{
    const Start start = GetParam();
    NewDocOptionValues options;
    options.pagesPerSpread = start.pagesPerSpread;
    options.binding = start.binding;
    options.pageCount = start.pages;
    Edits e(start.seed, options);
    ASSERT_TRUE(e.DB());
    // The document starts as the new-document responders made it.
    int32 made = 0;
    for (const ModelSpread& spread : e.fModel.spreads)
        made += int32(spread.pages.size());
    ASSERT_EQ(made, start.pages);
    ASSERT_EQ(e.Compare(), "") << "as made: " << Describe(e.fModel);

    const StoredDocument first = StoredBytes(*e.DB());
    const int32 stepsBefore = UndoHistory::CountUndoSteps();
    int32 total = 0;
    for (const Step& step : kSteps)
        total += step.weight;

    std::vector<std::string> history;
    const int32 steps = StepsPerDocument();
    for (int32 i = 0; i < steps; ++i) {
        int32 roll = e.Pick(1, total);
        const Step* chosen = kSteps;
        while (roll > chosen->weight)
            roll -= (chosen++)->weight;
        const Model before = e.fModel;
        const StoredDocument bytesBefore = StoredBytes(*e.DB());
        const Outcome o = chosen->run(e);
        if (o.what.empty())
            continue;
        history.push_back(o.what);
        ASSERT_EQ(o.answered, o.expected) << "step " << i << ": " << o.what;
        if (o.expected != kNoError) {
            ErrorUtils::VokClearGlobalErrorCode();
            e.fModel = before;
            ASSERT_EQ(StoredBytes(*e.DB()), bytesBefore) << "a refused " << o.what << " changed the document";
            continue;
        }
        const std::string diff = e.Compare();
        if (!diff.empty()) {
            std::string steps;
            for (const std::string& h : history)
                steps += "\n  " + h;
            FAIL() << "after step " << i << " (" << o.what << "): " << diff
                   << "\nbefore: " << Describe(before) << "\nmodel:  " << Describe(e.fModel)
                   << "\nsteps:" << steps;
        }
    }

    const StoredDocument last = StoredBytes(*e.DB());
    const int32 done = UndoHistory::CountUndoSteps() - stepsBefore;
    for (int32 i = 0; i < done; ++i)
        ASSERT_TRUE(UndoHistory::Undo()) << i;
    EXPECT_EQ(StoredBytes(*e.DB()), first) << "undoing every step";
    for (int32 i = 0; i < done; ++i)
        ASSERT_TRUE(UndoHistory::Redo()) << i;
    EXPECT_EQ(StoredBytes(*e.DB()), last) << "redoing every step";
}

INSTANTIATE_TEST_SUITE_P(Documents, RandomEditTest,
    ::testing::Values(Start{11, 2, kLeftToRightBinding, 5}, Start{12, 2, kRightToLeftBinding, 6},
        Start{13, 1, kLeftToRightBinding, 4}, Start{14, 1, kRightToLeftBinding, 5},
        Start{15, 2, kLeftToRightBinding, 1}, Start{16, 2, kRightToLeftBinding, 3}),
    [](const ::testing::TestParamInfo<Start>& info) {
        return std::string(info.param.pagesPerSpread == 1 ? "single_" : "facing_")
            + (info.param.binding == kLeftToRightBinding ? "ltr_" : "rtl_") + std::to_string(info.param.seed);
    });

} // namespace
