// Seeded random sequences of the page and spread commands on documents of single and facing
// pages in both bindings, and duplications within each document and between two of them.
// After every command each document is compared with a plain model of its spreads and pages
// kept beside it, and each frame must still lie on its page, at its place there (copies on
// the page of their source's index, at their source's place); at the end everything is
// undone, which must give back the bytes of the start of both documents, and redone, which
// must give back those of the end.
//
// Each page also has frames that reach past its edges: far past its top, and 30 points past
// its left and its right edge, onto the pasteboard at the outer edge and onto the facing page
// at the inside one. A frame lies on the page it overlaps most, and must go with that page.
// Pages of the first document show master B, which is based on master A: a copy in the other
// document must show masters of the same names, based on each other.
//
// Pages are also resized (the page size command, the page set-up's size, and one page at a
// time through its bounds) under random layout policies; every page must then have the size
// the model gives it: its own, or else the document's. Spreads are also scaled, as a page's
// resolution is set, and must show the scale the model gives them.
//
// Some steps run with one of their sub-commands failing: they must fail and change nothing.
// A long run (1000 steps or more) must have moved, duplicated and laid out again documents
// holding island spreads, pages of several sizes and spreads of several scales.
//
// QUIRE_RANDOM_STEPS sets the number of steps for each document (the default run is short),
// QUIRE_RANDOM_SEED shifts the seeds and QUIRE_RANDOM_FAILURES sets the percentage of steps
// that fail (20 by default).
// To add a kind of step, add a function and a row to kSteps.

#include "app/document/CreateDocument.h"
#include "app/items/ItemClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/FailureInjection.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/ITransform.h"
#include "host/layers/ILayerList.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/om/Boss.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LongRuns.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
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
    /// The spread's scale: a page of it shows at this many times its size (72 over its
    /// resolution).
    VokReal scale = 1;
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

/// A section that starts on a page: duplication into another document brings one along.
struct SectionStart {
    bool continues = false;
    int32 start = 1;
    bool labelled = false;
};

struct Model {
    int32 pagesPerSpread = 2;
    int32 binding = kLeftToRightBinding;
    bool allowShuffle = true;
    /// The document's page size, which every page has but those given their own.
    VokReal width = 0, height = 0;
    std::map<UID, std::pair<VokReal, VokReal>> ownSizes;

    std::pair<VokReal, VokReal> SizeOf(UID page) const
    {
        const auto it = ownSizes.find(page);
        return it != ownSizes.end() ? it->second : std::pair{width, height};
    }
    /// The scale a new spread put in at index of the spread list takes: that of the spread
    /// before it, or of the first spread at the very beginning.
    VokReal NewSpreadScale(int32 index) const
    {
        if (spreads.empty())
            return 1;
        const int32 neighbour = index <= 0 ? 0 : std::min(index, int32(spreads.size())) - 1;
        return spreads[std::size_t(neighbour)].scale;
    }

    static bool Alike(const std::pair<VokReal, VokReal>& a, const std::pair<VokReal, VokReal>& b)
    {
        return RealEqual(a.first, b.first) && RealEqual(a.second, b.second);
    }
    /// Notes the page's size, forgetting it where it is the document's.
    void SetSize(UID page, const std::pair<VokReal, VokReal>& size)
    {
        if (Alike(size, {width, height}))
            ownSizes.erase(page);
        else
            ownSizes[page] = size;
    }
    /// An island, or a spread whose pages differ in size: regrouping leaves it as it is.
    bool KeepsTogether(const ModelSpread& s) const
    {
        if (s.island)
            return true;
        for (UID page : s.pages)
            if (!Alike(SizeOf(page), SizeOf(s.pages.front())))
                return true;
        return false;
    }
    std::vector<ModelSpread> spreads;
    /// The sections after the first (which starts on the first page, numbered from 1), by the
    /// page they start on; those of pages that went count no more.
    std::map<UID, SectionStart> sections;

    /// Each page's number in document order, and whether a section starts on it.
    void Number(std::vector<int32>& numbers, std::vector<const SectionStart*>& opens) const
    {
        static const SectionStart kFirst;
        const std::vector<UID> order = Order();
        int32 number = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            auto it = sections.find(order[i]);
            const SectionStart* start = it != sections.end() ? &it->second : (i == 0 ? &kFirst : nullptr);
            number = start && (i == 0 || !start->continues) ? start->start : number + 1;
            numbers.push_back(number);
            opens.push_back(start);
        }
    }

    /// Whether the sections after the first would start in the same order with the pages in
    /// that order. The host numbers the pages by its list of sections, which keeps the order
    /// they were made in: a move that puts one section's first page before another's, which the
    /// list then holds in the wrong order, numbers the pages wrongly (a fault of the host's
    /// sections, not of these commands), so the moves keep the sections' order.
    bool KeepsSectionOrder(const std::vector<UID>& order) const
    {
        auto starts = [&](const std::vector<UID>& pages) {
            std::vector<UID> out;
            for (std::size_t i = 1; i < pages.size(); ++i)
                if (sections.count(pages[i]))
                    out.push_back(pages[i]);
            return out;
        };
        return starts(order) == starts(Order());
    }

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
    /// numbering ask (the sections as the model knows them): a facing page with an odd number starts
    /// a spread alone when it is the first page or follows an island or a page of another spread
    /// that differs from it in size or scale; otherwise pages pair up
    /// unless the next one lies on another island, or on another spread and differs in size or
    /// scale. Islands, spreads of mixed sizes, and every spread while shuffling is off, keep
    /// their pages. Each spread then shows at the scale its first page showed at, so that no
    /// page changes its resolution, over spreads of any scales and for a new layout too.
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
        std::vector<int32> numbers;
        std::vector<const SectionStart*> opens;
        Number(numbers, opens);
        // Pages pair across spreads only when they have one size and one scale: a spread of
        // mixed sizes would keep them together from then on, and every page keeps the
        // resolution it shows at.
        auto unlike = [&](const ModelSpread& a, UID p, const ModelSpread& b, UID q) {
            return a.scale != b.scale || !Alike(SizeOf(p), SizeOf(q));
        };
        // A page after an island, or after a page it could not pair with, starts afresh.
        bool previousIsland = false;
        if (from > 0) {
            const ModelSpread& previous = spreads[std::size_t(from - 1)];
            previousIsland = KeepsTogether(previous)
                || (!previous.pages.empty() && !flat.empty()
                    && unlike(
                        previous, previous.pages.back(), spreads[std::size_t(from)], flat.front().page));
        }
        std::vector<ModelSpread> out(spreads.begin(), spreads.begin() + from);
        // The number runs on from the first page's, page by page; only where pages are grouped
        // does a section's first page set it to its own.
        int32 n = flat.empty() ? 1 : numbers[std::size_t(before)];
        auto odd = [](int32 number) { return number % 2 == 1; };
        std::size_t i = 0;
        while (i < flat.size()) {
            const ModelSpread& holder = spreads[std::size_t(flat[i].spread)];
            ModelSpread record;
            int32 count = 1;
            std::optional<int32> location;
            const bool together = KeepsTogether(holder);
            bool unlikeNext = false;
            if (!allowShuffle || together) {
                count = int32(holder.pages.size());
                record.island = holder.island;
                if (holder.binding)
                    location = count < *holder.binding ? count : *holder.binding;
                n += count;
            } else if (pagesPerSpread == 1) {
                if (holder.binding)
                    location = *holder.binding > 1 ? 1 : *holder.binding;
                n += 1;
            } else {
                // A section's odd first page stands alone on the right, and so does an odd page
                // after an island or after a page it could not pair with; a page pairs with the
                // next unless that one lies on another island, or on another spread at another
                // size or scale, or starts a section of an even number or with a prefix.
                const std::size_t at = std::size_t(before) + i;
                if (opens[at])
                    n = numbers[at];
                if (odd(n) && (opens[at] || previousIsland)) {
                    location = 0;
                    n += 1;
                } else {
                    location = 1;
                    n += 1;
                    const bool next = i + 1 < flat.size();
                    const SectionStart* nextOpens = next ? opens[at + 1] : nullptr;
                    if (nextOpens)
                        n = numbers[at + 1];
                    const ModelSpread& nextHolder = next ? spreads[std::size_t(flat[i + 1].spread)] : holder;
                    const bool across = next && flat[i + 1].spread != flat[i].spread;
                    unlikeNext = across && !KeepsTogether(nextHolder)
                        && unlike(holder, flat[i].page, nextHolder, flat[i + 1].page);
                    if (next && !(across && (KeepsTogether(nextHolder) || unlikeNext))
                        && !(nextOpens && (!odd(n) || nextOpens->labelled))) {
                        count = 2;
                        n += 1;
                    }
                }
            }
            for (int32 k = 0; k < count; ++k)
                record.pages.push_back(flat[i + std::size_t(k)].page);
            record.binding = StoredLocation(location, count);
            i += std::size_t(count);
            previousIsland = together || unlikeNext;
            out.push_back(record);
        }
        // Each planned spread is the spread at its index while the pages move: surplus pages go
        // to the front of the next spread when it is no island and they are few enough, else to
        // a new spread, which takes the scale of the one it follows; missing pages come from the
        // front of the next one.
        struct Holding {
            std::vector<UID> pages;
            VokReal scale;
            bool island;
        };
        std::vector<Holding> held;
        for (std::size_t k = std::size_t(from); k < spreads.size(); ++k)
            held.push_back({spreads[k].pages, spreads[k].scale, spreads[k].island});
        for (std::size_t r = std::size_t(from), j = 0; r < out.size(); ++r, ++j) {
            if (j >= held.size())
                held.push_back({{}, 1, false});
            Holding& h = held[j];
            const std::size_t want = out[r].pages.size();
            if (want < h.pages.size()) {
                std::vector<UID> tail(h.pages.begin() + std::ptrdiff_t(want), h.pages.end());
                h.pages.resize(want);
                if (int32(tail.size()) <= pagesPerSpread && j + 1 < held.size() && !held[j + 1].island)
                    held[j + 1].pages.insert(held[j + 1].pages.begin(), tail.begin(), tail.end());
                else
                    held.insert(held.begin() + std::ptrdiff_t(j + 1), Holding{tail, h.scale, false});
            }
            while (held[j].pages.size() < want && j + 1 < held.size() && !held[j + 1].pages.empty()) {
                held[j].pages.push_back(held[j + 1].pages.front());
                held[j + 1].pages.erase(held[j + 1].pages.begin());
                if (held[j + 1].pages.empty())
                    held.erase(held.begin() + std::ptrdiff_t(j + 1));
            }
            out[r].scale = held[j].scale;
            // A spread then takes again the scale its first page showed at before.
            for (std::size_t k = std::size_t(from); k < spreads.size() && !out[r].pages.empty(); ++k)
                if (std::find(spreads[k].pages.begin(), spreads[k].pages.end(), out[r].pages.front())
                    != spreads[k].pages.end())
                    out[r].scale = spreads[k].scale;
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

/// The spreads with their pages by position, a section's first page marked with '§', a page
/// of a size of its own with a prime, a spread's scale after it where it is not 1.
std::string Describe(const Model& m)
{
    std::ostringstream out;
    int32 n = 1;
    for (const ModelSpread& s : m.spreads) {
        out << '[';
        for (std::size_t k = 0; k < s.pages.size(); ++k)
            out << (k ? " " : "") << (m.sections.count(s.pages[k]) ? "§" : "") << n++
                << (m.ownSizes.count(s.pages[k]) ? "'" : "");
        out << ']' << (s.island ? "*" : "");
        if (s.scale != 1)
            out << 'x' << s.scale;
        out << ' ';
    }
    return out.str();
}

/// What a document holds that the edits must carry: island spreads, pages of several sizes,
/// spreads of several scales.
struct Mix {
    bool islands = false, sizes = false, scales = false;
};

Mix MixOf(const Model& m)
{
    Mix mix;
    mix.sizes = !m.ownSizes.empty();
    for (const ModelSpread& s : m.spreads) {
        mix.islands = mix.islands || s.island;
        mix.scales = mix.scales || s.scale != m.spreads.front().scale;
    }
    return mix;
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
                // 20 points on the page and 60 above it.
                const UID reaching = DB()->NewObject(kFrameItemBoss);
                InterfacePtr<IHierarchy>(DB(), ::GetUID(content.get()))
                    ->AddChild(InterfacePtr<IHierarchy>(DB(), reaching).get());
                InterfacePtr<IGeometry>(DB(), reaching)->SetPathBoundingBox({0, 0, 40, 80});
                InterfacePtr<ITransform>(DB(), reaching)
                    ->SetInnerToParentMatrix(VokMatrix::Translation(b.left + 70, b.top - 60));
                fFrames.emplace_back(reaching, page);
                // 50 points on the page and 30 past its left edge, and the same past its right
                // edge: onto the pasteboard at the outer edge, onto the facing page at the inside.
                for (const VokPoint at :
                    {VokPoint{b.left - 30, b.top + 100}, VokPoint{b.right - 50, b.top + 160}}) {
                    const UID side = DB()->NewObject(kFrameItemBoss);
                    InterfacePtr<IHierarchy>(DB(), ::GetUID(content.get()))
                        ->AddChild(InterfacePtr<IHierarchy>(DB(), side).get());
                    InterfacePtr<IGeometry>(DB(), side)->SetPathBoundingBox({0, 0, 80, 40});
                    InterfacePtr<ITransform>(DB(), side)
                        ->SetInnerToParentMatrix(VokMatrix::Translation(at.x, at.y));
                    fFrames.emplace_back(side, page);
                }
            }
        NoteFrameOffsets();
    }

    /// Masters A and B made from the first spread, B based on A, and every other page showing B.
    void AddMasters()
    {
        std::vector<UID> made;
        for (int32 i = 0; i < 2; ++i) {
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateMasterFromSpreadCmdBoss));
            cmd->SetItemList(UIDList(DB(), {SpreadAt(0)}));
            CmdUtils::DataOf<IObjectRefData>(cmd.get())->Set(Document(), nullptr);
            ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
            made.push_back(cmd->GetItemList().First());
        }
        auto assign = [&](const UIDList& pages, UID master) {
            ASSERT_EQ(RunCommand(kAssignMasterCmdBoss,
                          [&](ICommand& cmd) {
                              cmd.SetItemList(pages);
                              CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                                  {DB(), master}, IApplyMasterCmdData::kApplyMasterNoOption);
                          }),
                kNoError);
        };
        InterfacePtr<ISpread> b(DB(), made[1]);
        UIDList masterPages(DB());
        for (int32 k = 0; k < b->CountPages(); ++k)
            masterPages.Append(b->GetPageUIDAt(k));
        assign(masterPages, made[0]);
        UIDList pages(DB());
        const std::vector<UID> order = fModel.Order();
        for (std::size_t i = 0; i < order.size(); i += 2)
            pages.Append(order[i]);
        assign(pages, made[1]);
    }

    /// The names of the master the page shows and of the masters that one is based on, "-"
    /// for none.
    std::string MasterChain(UID page) const
    {
        std::string out;
        for (int32 depth = 0; depth < 4; ++depth) {
            InterfacePtr<IPageMasterInfo> info(DB(), page);
            const UID master = info && info->IsMasterApplied() ? info->GetMasterSpreadUID() : kInvalidUID;
            InterfacePtr<IMasterSpreadNaming> naming(DB(), master);
            InterfacePtr<ISpread> spread(DB(), master);
            if (!naming || !spread || spread->CountPages() == 0)
                break;
            out += naming->GetPrefix().GetText() + "-" + naming->GetBaseName().GetText() + "<";
            page = spread->GetPageUIDAt(0);
        }
        return out.empty() ? "-" : out;
    }

    /// The page of the item's spread that the item overlaps most, the first of those that tie;
    /// kInvalidUID where it overlaps none. An item lies on that page: it reaches past the page's
    /// edges, onto the pasteboard or onto a facing page, only with its smaller part.
    UID OwnerOf(UID item) const
    {
        InterfacePtr<ISpread> spread(DB(), InterfacePtr<IHierarchy>(DB(), item)->GetRootUID());
        const VokRect f = BoundsOf(item);
        UID owner = kInvalidUID;
        VokReal most = 0;
        for (int32 k = 0; spread && k < spread->CountPages(); ++k) {
            const VokRect b = BoundsOf(spread->GetPageUIDAt(k));
            const VokReal area = std::max(0.0, std::min(f.right, b.right) - std::max(f.left, b.left))
                * std::max(0.0, std::min(f.bottom, b.bottom) - std::max(f.top, b.top));
            if (area > most + 1e-6) {
                most = area;
                owner = spread->GetPageUIDAt(k);
            }
        }
        return owner;
    }

    /// Whether the frame lies on the page so that no other page can take it: across within
    /// the page's width (pages lie side by side), or with more than half of it on the page.
    bool Holds(UID page, UID frame) const
    {
        if (OwnerOf(frame) != page)
            return false;
        const VokRect f = BoundsOf(frame), b = BoundsOf(page);
        if (f.left >= b.left - 1e-6 && f.right <= b.right + 1e-6)
            return true;
        const VokReal on = (std::min(f.right, b.right) - std::max(f.left, b.left))
            * (std::min(f.bottom, b.bottom) - std::max(f.top, b.top));
        return on > f.Width() * f.Height() / 2 + 1e-6;
    }

    /// Where the item lies from its page's left-top corner.
    VokPoint OffsetOf(UID item, UID page) const
    {
        return BoundsOf(item).LeftTop() - BoundsOf(page).LeftTop();
    }

    /// The pages of the frames whose places are checked.
    std::vector<UID> FramedPages() const
    {
        std::vector<UID> out;
        for (const auto& [frame, page] : fFrames)
            if (!Loose(frame) && DB()->GetClass(page) != kInvalidClass)
                out.push_back(page);
        return out;
    }

    /// The tracked frames whose pages scale their items with the page.
    std::vector<UID> ScalingFrames() const
    {
        std::vector<UID> out;
        for (const auto& [frame, page] : fFrames)
            if (!Loose(frame) && DB()->GetClass(frame) != kInvalidClass)
                if (InterfacePtr<ILayoutObject> layout(DB(), page);
                    layout && layout->GetLayoutPolicy() == ILayoutObject::kLayoutPolicyScale)
                    out.push_back(frame);
        return out;
    }

    /// After a resize, a frame whose page scales its items must still lie on that page.
    void CheckScaledFrames(const std::vector<UID>& frames, const std::string& what) const
    {
        for (UID frame : frames) {
            const auto it = std::find_if(
                fFrames.begin(), fFrames.end(), [&](const auto& entry) { return entry.first == frame; });
            EXPECT_EQ(OwnerOf(frame), it->second)
                << what << ": frame " << frame.Get() << " left its scaling page";
        }
    }

    /// Notes where the frames now lie on their pages. Resizing a page re-lays its items by the
    /// page's layout policy, so after a resize only the frames' places from then on are checked.
    void NoteFrameOffsets()
    {
        fOffsets.clear();
        for (const auto& [frame, page] : fFrames) {
            std::optional<VokPoint>& offset = fOffsets[frame];
            if (DB()->GetClass(page) == kInvalidClass || DB()->GetClass(frame) == kInvalidClass)
                continue;
            if (InterfacePtr<IHierarchy>(DB(), frame)->GetRootUID()
                    == InterfacePtr<IHierarchy>(DB(), page)->GetRootUID()
                && Holds(page, frame))
                offset = OffsetOf(frame, page);
        }
    }

    /// Whether a resize left the frame off its page.
    bool Loose(UID frame) const
    {
        const auto it = fOffsets.find(frame);
        return it != fOffsets.end() && !it->second;
    }

    /// The items on the spread's layers, the pages' layer left out.
    std::vector<UID> ItemsOn(UID spread) const
    {
        std::vector<UID> items;
        InterfacePtr<ISpread> s(DB(), spread);
        InterfacePtr<IHierarchy> pagesLayer(s->QueryPageContainer());
        InterfacePtr<IHierarchy> node(DB(), spread);
        for (int32 l = 0; l < node->GetChildCount(); ++l) {
            if (node->GetChildUID(l) == ::GetUID(pagesLayer.get()))
                continue;
            InterfacePtr<IHierarchy> layer(node->QueryChild(l));
            for (int32 i = 0; i < layer->GetChildCount(); ++i)
                items.push_back(layer->GetChildUID(i));
        }
        return items;
    }

    /// The spread's pages from the left.
    std::vector<UID> PagesFromLeft(UID spread) const
    {
        InterfacePtr<ISpread> s(DB(), spread);
        std::vector<UID> pages;
        for (int32 k = 0; k < s->CountPages(); ++k)
            pages.push_back(s->GetPageUIDAt(k));
        std::sort(
            pages.begin(), pages.end(), [&](UID a, UID b) { return BoundsOf(a).left < BoundsOf(b).left; });
        return pages;
    }

    /// The section that starts on the page, other than the document's first; nothing for none.
    std::optional<SectionStart> SectionOn(UID page) const
    {
        InterfacePtr<ISectionCollection> sections(DB(), DB()->GetRootUID());
        for (int32 i = 0; i < sections->CountSections(); ++i) {
            InterfacePtr<ISectionInfo> info(sections->QuerySectionAt(i));
            if (info->GetFirstPageUID() != page || info->CountSectionPages(kFalse) < 1)
                continue;
            VokString prefix;
            info->GetSectionPrefix(prefix);
            return SectionStart{
                info->ContinuesNumbering() != kFalse, info->GetStartNumber(), !prefix.IsEmpty()};
        }
        return std::nullopt;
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
                const auto [w, h] = fModel.SizeOf(pages[std::size_t(k)]);
                if (!RealEqual(own.Width(), w) || !RealEqual(own.Height(), h))
                    diff << "page " << k << " of spread " << i << " is " << own.Width() << " by "
                         << own.Height() << " not " << w << " by " << h << "; ";
            }
            std::vector<std::pair<VokReal, VokReal>> scales;
            QueryUtils<IPageTransformUtils>()->GetItemScales(
                UIDList(DB(), {spreads->GetSpreadUIDAt(i)}), scales, Transform::PasteboardCoordinates());
            if (scales.empty() || !RealEqual(scales.front().first, m.scale))
                diff << "spread " << i << " has scale " << (scales.empty() ? 0 : scales.front().first)
                     << " not " << m.scale << "; ";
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
        for (const auto& [frame, page] : fFrames) {
            // A frame that a resize left off its page no longer belongs to the page.
            if (Loose(frame))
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
            if (frameSpread != pageSpread || OwnerOf(frame) != page) {
                const VokRect f = BoundsOf(frame), b = BoundsOf(page);
                diff << "frame " << frame.Get() << " at " << f.left << "," << f.top << " to " << f.right
                     << "," << f.bottom << " left its page " << page.Get() << " at " << b.left << "," << b.top
                     << " to " << b.right << "," << b.bottom << " for " << OwnerOf(frame).Get() << "; ";
            } else if (const auto it = fOffsets.find(frame);
                       it != fOffsets.end() && OffsetOf(frame, page) != *it->second)
                diff << "frame " << frame.Get() << " moved on its page; ";
        }
        std::vector<UID> order;
        for (int32 i = 0; i < pageList->CountPages(); ++i)
            order.push_back(pageList->GetPageUIDAt(i));
        if (order != fModel.Order())
            diff << "page list order; ";
        // The sections after the first start where the model has them, numbered as it says.
        for (std::size_t i = 1; i < order.size() && order == fModel.Order(); ++i) {
            const std::optional<SectionStart> on = SectionOn(order[i]);
            const auto it = fModel.sections.find(order[i]);
            const bool modelled = it != fModel.sections.end();
            if (bool(on) != modelled
                || (on
                    && (on->continues != it->second.continues || on->labelled != it->second.labelled
                        || (!on->continues && on->start != it->second.start))))
                diff << "section on page " << i + 1 << (on ? "" : " missing") << "; ";
        }
        if (!diff.str().empty()) {
            diff << "sections start on pages";
            for (std::size_t i = 0; i < order.size(); ++i)
                if (SectionOn(order[i]))
                    diff << " " << i + 1;
            diff << "; ";
        }
        return diff.str();
    }

    std::unique_ptr<IDataBase> fDataBase;
    /// The document that duplications go into besides this one; nullptr for none.
    Edits* fOther = nullptr;
    Model fModel;
    std::vector<std::pair<UID, UID>> fFrames; // frame, page
    /// Where the frames noted at the start, after each resize and as copied lie on their pages,
    /// from the page's left-top corner; nothing for a frame that a resize left off its page.
    std::map<UID, std::optional<VokPoint>> fOffsets;
    std::mt19937 fRandom;
    int32 fSpreadLimit = 0;
};

/// What a step did, for the messages, and the error it expects the command to answer.
struct Outcome {
    std::string what;
    ErrorCode expected = kNoError;
    ErrorCode answered = kNoError;
    /// What the step itself found wrong in the result; empty when nothing.
    std::string problem = {};
};

// ---------------------------------------------------------------------------------------
// The steps. Each picks its arguments, predicts the model, runs the command and answers what
// it did; an answer without text means the step did not apply to the document as it is.

/// Documents are kept small, so that long runs stay quick.
constexpr int32 kMaxPages = 40;
/// From this many steps a run is long, and must have met every mix in every kind of step.
constexpr int32 kLongRunSteps = 1000;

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
    // regrouping from the start gives the same, which pages of sizes of their own may not.
    const bool fill = m.allowShuffle && m.Regrouped() && m.ownSizes.empty() && e.Chance(60);
    const int32 at = position == -1 ? n : position;
    Outcome o{"insert " + std::to_string(count) + " at " + std::to_string(position) + " of spread "
        + std::to_string(s) + (fill ? " filling" : "")};
    const bool together = m.KeepsTogether(m.spreads[std::size_t(s)]);
    const bool islandMiddle = together && at != 0 && at != n;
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
        // A spread that keeps its pages keeps its spine in front of the same ones.
        std::optional<int32>& spine = m.spreads[std::size_t(s)].binding;
        if (spine && *spine >= 0 && at < *spine)
            spine = *spine + int32(made.size());
        pages.insert(pages.begin() + at, made.begin(), made.end());
    } else if (m.pagesPerSpread == 1) {
        // Each new page gets a spread of its own, whose binding location it computes.
        std::vector<ModelSpread> own;
        const VokReal scale = m.NewSpreadScale(s + (at == 0 ? 0 : 1));
        for (UID page : made)
            own.push_back({{page}, false, 0, scale});
        m.spreads.insert(m.spreads.begin() + s + (at == 0 ? 0 : 1), own.begin(), own.end());
    } else if (together) {
        // Pages at either end of an island, or of a spread of mixed sizes, go outside it.
        ModelSpread loose;
        loose.pages = made;
        loose.scale = m.NewSpreadScale(s + (at == 0 ? 0 : 1));
        m.spreads.insert(m.spreads.begin() + s + (at == 0 ? 0 : 1), loose);
    } else if (at == 0 && s > 0) {
        // In front of a spread the pages rather fill up the end of the one before; in front of
        // an island or a spread of mixed sizes, they fill up the target to its pages per spread
        // and the first of them go onto new spreads between the two, of the scale of the one
        // before. Either way those pages show at that spread's scale.
        ModelSpread& previous = m.spreads[std::size_t(s - 1)];
        const int32 into = m.KeepsTogether(previous) ? std::clamp(m.pagesPerSpread - n, int32(0), count) : 0;
        const std::ptrdiff_t ahead = std::ptrdiff_t(made.size()) - into;
        pages.insert(pages.begin(), made.begin() + ahead, made.end());
        if (!m.KeepsTogether(previous)) {
            previous.pages.insert(previous.pages.end(), made.begin(), made.begin() + ahead);
        } else if (ahead > 0) {
            ModelSpread loose;
            loose.pages.assign(made.begin(), made.begin() + ahead);
            loose.scale = previous.scale;
            m.spreads.insert(m.spreads.begin() + s, loose);
        }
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
    for (UID page : doomed)
        o.what += " " + std::to_string(std::find(order.begin(), order.end(), page) - order.begin() + 1);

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
    {
        std::vector<ModelSpread> spreads = m.spreads;
        auto& from = spreads[std::size_t(s)].pages;
        from.erase(from.begin() + k);
        spreads[std::size_t(t)].pages.insert(spreads[std::size_t(t)].pages.begin() + position, page);
        std::vector<UID> moved;
        for (const ModelSpread& spread : spreads)
            moved.insert(moved.end(), spread.pages.begin(), spread.pages.end());
        if (!m.KeepsSectionOrder(moved))
            return {};
    }
    const int32 after = s == t ? n : n + 1;
    // A spread of mixed sizes keeps its pages, and so the limit, as an island does.
    ModelSpread landed = m.spreads[std::size_t(t)];
    if (s != t)
        landed.pages.push_back(page);
    if ((m.KeepsTogether(landed) || !m.allowShuffle) && after > e.fSpreadLimit)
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
    const VokReal scale = m.NewSpreadScale(at);
    for (int32 i = 0; i < made.Length(); ++i) {
        ModelSpread spread;
        spread.scale = scale;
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
    // A section that goes with the spread changes the numbering of the pages after it.
    const auto& doomed = m.spreads[std::size_t(s)].pages;
    const bool startsSection
        = std::any_of(doomed.begin(), doomed.end(), [&](UID page) { return m.sections.count(page) > 0; });
    const bool regroup = redistribute && (s == 0 || m.spreads[std::size_t(s)].island || startsSection);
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
    std::vector<UID> pages;
    for (const ModelSpread& spread : others)
        pages.insert(pages.end(), spread.pages.begin(), spread.pages.end());
    if (!m.KeepsSectionOrder(pages))
        return {};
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
    // Pages of a size of their own keep it.
    std::erase_if(m.ownSizes, [&](const auto& own) { return Model::Alike(own.second, {m.width, m.height}); });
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

/// The page size command: the pages of the document's size take the new one.
Outcome ResizePages(Edits& e)
{

    const VokPageSize size = PickSize(e);
    Outcome o{"page size " + SizeText(size)};
    const std::vector<UID> scaling = e.ScalingFrames();
    e.fModel.width = size.width;
    e.fModel.height = size.height;
    // Pages of a size of their own keep it.
    std::erase_if(e.fModel.ownSizes, [&](const auto& own) {
        return Model::Alike(own.second, {size.width, size.height});
    });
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

/// One page takes a size of its own through its bounds in the spread, as a script's
/// geometric_bounds sets it; its spread then holds pages of mixed sizes.
Outcome ResizeOnePage(Edits& e)
{
    const std::vector<UID> order = e.fModel.Order();
    const UID page = order[std::size_t(e.Pick(0, int32(order.size()) - 1))];
    const VokPageSize size = PickSize(e);
    Outcome o{"page " + std::to_string(std::find(order.begin(), order.end(), page) - order.begin() + 1)
        + " sized " + SizeText(size)};
    const std::vector<UID> scaling = e.ScalingFrames();
    const VokRect b = e.BoundsOf(page);
    o.answered = RunCommand(kTransformBoundsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(e.DB(), {page}));
        CmdUtils::DataOf<IBoundsCmdData>(&cmd)->Set(
            {VokRect{b.left, b.top, b.left + size.width, b.top + size.height}},
            Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    });
    if (o.answered != kNoError)
        return o;
    e.fModel.SetSize(page, {size.width, size.height});
    e.CheckScaledFrames(scaling, o.what);
    e.NoteFrameOffsets();
    return o;
}

/// A spread scaled by half or double, as a script's resolution sets it, within a quarter and
/// four times.
Outcome Resolution(Edits& e)
{
    const int32 s = e.Pick(0, e.CountSpreads() - 1);
    ModelSpread& spread = e.fModel.spreads[std::size_t(s)];
    const VokReal factor = spread.scale >= 4 ? 0.5 : spread.scale <= 0.25 ? 2 : e.Chance(50) ? 0.5 : 2;
    Outcome o{"spread " + std::to_string(s) + " scaled by " + (factor < 1 ? "half" : "two")};
    Transform::TransformOrigin origin;
    origin.space = Transform::PasteboardCoordinates();
    o.answered = QueryUtils<IPageTransformUtils>()->TransformItems(
        UIDList(e.DB(), {e.SpreadAt(s)}), Transform::PasteboardCoordinates(), origin, factor, factor);
    if (o.answered == kNoError)
        spread.scale *= factor;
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
    for (int32 i = 0; i < pages.Length() && o.answered == kNoError; ++i)
        EXPECT_EQ(InterfacePtr<ILayoutObject>(e.DB(), pages[i])->GetLayoutPolicy(), policy) << o.what;
    return o;
}

/// The places of items on the pages, each page's sorted, and the number of items on no page.
struct Places {
    std::vector<std::vector<VokPoint>> onPage;
    int32 onNone = 0;
    bool operator==(const Places&) const = default;
};

/// Where the items lie that the list's pages hold: an item goes to the page it overlaps most.
/// One that lies mostly beside its page (which another page may take) counts as on no page,
/// and so does an item on no page where noPage allows; the items of other pages are left out.
Places PlacesOn(const Edits& d, const std::vector<UID>& items, const std::vector<UID>& pages, bool noPage)
{
    Places out;
    out.onPage.resize(pages.size());
    for (UID item : items) {
        const UID owner = d.OwnerOf(item);
        const auto it = std::find(pages.begin(), pages.end(), owner);
        if (it != pages.end() && d.Holds(owner, item))
            out.onPage[std::size_t(it - pages.begin())].push_back(d.OffsetOf(item, owner));
        else if (it != pages.end() || (owner == kInvalidUID && noPage))
            ++out.onNone;
    }
    for (auto& places : out.onPage)
        std::sort(places.begin(), places.end(), [](const VokPoint& a, const VokPoint& b) {
            return a.x < b.x - 1e-6 || (a.x < b.x + 1e-6 && a.y < b.y - 1e-6);
        });
    return out;
}

std::string Describe(const Places& p)
{
    std::ostringstream out;
    for (const auto& places : p.onPage) {
        out << '[';
        for (const VokPoint& at : places)
            out << ' ' << at.x << ',' << at.y;
        out << " ]";
    }
    out << " and " << p.onNone << " on no page";
    return out.str();
}

/// Checks the items that are new on the target spread (those not in before) against the items
/// of the source: the items on each source page lie on the target's page of the same index at
/// the same place, items past a page's edges included; with wholeSpread the items on no page
/// are copied too, else only the items on the source pages. Follows the copies that lie on a
/// page as frames of that page. Answers what differs.
std::string FollowCopies(const Edits& from, UID sourceSpread, const std::vector<UID>& sourcePages,
    bool wholeSpread, Edits& into, UID target, const std::vector<UID>& before)
{
    std::vector<UID> targetPages;
    InterfacePtr<ISpread> spread(into.DB(), target);
    for (int32 k = 0; k < spread->CountPages(); ++k)
        targetPages.push_back(spread->GetPageUIDAt(k));
    std::vector<UID> copies;
    for (UID item : into.ItemsOn(target))
        if (std::find(before.begin(), before.end(), item) == before.end())
            copies.push_back(item);
    Places expected = PlacesOn(from, from.ItemsOn(sourceSpread), sourcePages, wholeSpread);
    expected.onPage.resize(targetPages.size());
    const Places got = PlacesOn(into, copies, targetPages, true);
    for (UID item : copies)
        if (const UID owner = into.OwnerOf(item); owner != kInvalidUID && into.Holds(owner, item)) {
            into.fFrames.emplace_back(item, owner);
            into.fOffsets[item] = into.OffsetOf(item, owner);
        }
    // Items on no page are copied too, but where they land beside pages laid out again is not
    // the model's: they count, on a page or on none.
    bool same = got.onPage.size() == expected.onPage.size();
    int32 extra = got.onNone;
    for (std::size_t k = 0; same && k < got.onPage.size(); ++k) {
        std::vector<VokPoint> left = got.onPage[k];
        for (const VokPoint& at : expected.onPage[k])
            if (auto it = std::find(left.begin(), left.end(), at); it != left.end())
                left.erase(it);
            else
                same = false;
        extra += int32(left.size());
    }
    if (!same || extra != expected.onNone) {
        std::ostringstream out;
        out << "copies on the pages by index: " << Describe(got) << " not " << Describe(expected)
            << "; pages";
        auto pagesOf = [&](const Edits& d, const std::vector<UID>& pages) {
            for (UID page : pages) {
                const VokRect b = d.BoundsOf(page);
                out << " " << b.left << "," << b.top << " to " << b.right << "," << b.bottom;
            }
        };
        pagesOf(from, sourcePages);
        out << " onto";
        pagesOf(into, targetPages);
        return out.str() + "; ";
    }
    return {};
}

/// Each page of the target spread shows masters of the names its source page (by index) shows,
/// each based on the next as there, where the source page shows one. Answers what differs.
std::string CompareMasters(
    const Edits& from, const std::vector<UID>& sourcePages, const Edits& into, UID target)
{
    InterfacePtr<ISpread> spread(into.DB(), target);
    std::string out;
    for (std::size_t k = 0; k < sourcePages.size() && int32(k) < spread->CountPages(); ++k) {
        const std::string want = from.MasterChain(sourcePages[k]);
        const std::string got = into.MasterChain(spread->GetPageUIDAt(int32(k)));
        // A source page without a master leaves the target page's own.
        if (got != want && want != "-")
            out += "page " + std::to_string(k) + " of the copy shows " + got + " not " + want + "; ";
    }
    return out;
}

/// Into another document, the sections that start on the source pages start on the pages
/// that take their place (by index).
void CopySections(const Edits& from, const std::vector<UID>& sourcePages, Edits& into, UID target)
{
    if (&from == &into)
        return;
    // On the document's first page the copy changes its first section, which stays there.
    InterfacePtr<ISpread> spread(into.DB(), target);
    const UID firstPage = into.fModel.Order().front();
    for (std::size_t k = 0; k < sourcePages.size() && int32(k) < spread->CountPages(); ++k)
        if (const std::optional<SectionStart> section = from.SectionOn(sourcePages[k]);
            section && spread->GetPageUIDAt(int32(k)) != firstPage)
            into.fModel.sections[spread->GetPageUIDAt(int32(k))] = *section;
}

/// The document a duplication goes into: this one, or now and then the other one.
Edits& PickTarget(Edits& e)
{
    return e.fOther && e.Chance(50) ? *e.fOther : e;
}

int32 LocationOf(const Edits& e, UID spread)
{
    return InterfacePtr<ISpreadBindingLocation>(e.DB(), spread)->Get();
}

Outcome DuplicateSpread(Edits& e)
{
    Edits& into = PickTarget(e);
    if (into.fModel.CountPages() > kMaxPages)
        return {};
    const int32 s = e.Pick(0, e.CountSpreads() - 1);
    const ModelSpread source = e.fModel.spreads[std::size_t(s)];
    const UID spread = e.SpreadAt(s);
    Outcome o{"duplicate spread " + std::to_string(s) + (&into == &e ? "" : " into the other document")};
    const int32 location = LocationOf(e, spread);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateSpreadFromSpreadCmdBoss));
    cmd->SetItemList(UIDList(e.DB(), {spread}));
    CmdUtils::DataOf<IObjectRefData>(cmd.get())->Set(into.Document(), nullptr);
    o.answered = CmdUtils::ProcessCommand(cmd.get());
    if (o.answered != kNoError)
        return o;

    // The copy goes to the end; it stays an island, and becomes one in a document whose spreads
    // hold another number of pages.
    const UID copy = cmd->GetItemList().First();
    ModelSpread made;
    InterfacePtr<ISpread> copied(into.DB(), copy);
    for (int32 k = 0; copied && k < copied->CountPages(); ++k)
        made.pages.push_back(copied->GetPageUIDAt(k));
    made.island = source.island || into.fModel.pagesPerSpread != e.fModel.pagesPerSpread;
    made.binding = StoredLocation(location, int32(source.pages.size()));
    made.scale = source.scale;
    if (made.pages.size() != source.pages.size())
        o.problem = "the copy has " + std::to_string(made.pages.size()) + " pages";
    for (std::size_t k = 0; k < made.pages.size() && k < source.pages.size(); ++k)
        into.fModel.SetSize(made.pages[k], e.fModel.SizeOf(source.pages[k]));
    into.fModel.spreads.push_back(made);
    CopySections(e, source.pages, into, copy);
    // A copy into a document bound the other way is laid out that way, each page with its items.
    if (o.problem.empty())
        o.problem = FollowCopies(e, spread, source.pages, true, into, copy, {});
    o.problem += CompareMasters(e, source.pages, into, copy);
    return o;
}

Outcome DuplicatePage(Edits& e)
{
    Edits& into = PickTarget(e);
    if (into.fModel.CountPages() > kMaxPages)
        return {};
    const std::vector<UID> order = e.fModel.Order();
    const UID page = order[std::size_t(e.Pick(0, int32(order.size()) - 1))];
    const auto [s, k] = e.fModel.Find(page);
    const ModelSpread owner = e.fModel.spreads[std::size_t(s)];
    Outcome o{"duplicate page " + std::to_string(k) + " of spread " + std::to_string(s)
        + (&into == &e ? "" : " into the other document")};
    // A page alone in its spread takes the spread's binding location along; any other one the
    // location that puts it on its side of the spine.
    std::optional<int32> location;
    if (owner.pages.size() == 1) {
        location = StoredLocation(LocationOf(e, e.SpreadAt(s)), 1);
    } else {
        const int32 side = InterfacePtr<IPageList>(e.DB(), e.DB()->GetRootUID())->GetPageSide(page);
        if (side != kUnsidedPage)
            location = (e.fModel.binding == kLeftToRightBinding) == (side == kRightPage) ? 0 : 1;
    }
    o.answered = RunCommand(kCreatePageFromPageCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(e.DB(), {page}));
        CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(into.Document(), nullptr);
    });
    if (o.answered != kNoError)
        return o;

    const UID copy = into.SpreadAt(into.Spreads()->CountSpreads() - 1);
    ModelSpread made;
    made.pages = into.PagesFromLeft(copy);
    made.island = owner.island;
    made.binding = location;
    made.scale = owner.scale;
    if (made.pages.size() != 1)
        o.problem = "the page's spread has " + std::to_string(made.pages.size()) + " pages";
    for (UID copied : made.pages)
        into.fModel.SetSize(copied, e.fModel.SizeOf(page));
    into.fModel.spreads.push_back(made);
    CopySections(e, {page}, into, copy);
    if (o.problem.empty())
        o.problem = FollowCopies(e, e.SpreadAt(s), {page}, false, into, copy, {});
    o.problem += CompareMasters(e, {page}, into, copy);
    return o;
}

/// The duplicate-spread command on its own, onto a spread of as many pages anywhere in either
/// document, adding to its items or replacing them.
Outcome DuplicateOntoSpread(Edits& e)
{
    Edits& into = PickTarget(e);
    const int32 s = e.Pick(0, e.CountSpreads() - 1);
    const UID spread = e.SpreadAt(s);
    const std::size_t count = e.fModel.spreads[std::size_t(s)].pages.size();
    std::vector<int32> targets;
    for (int32 t = 0; t < into.CountSpreads(); ++t)
        if (into.fModel.spreads[std::size_t(t)].pages.size() == count && !(&into == &e && t == s))
            targets.push_back(t);
    if (targets.empty())
        return {};
    const int32 t = targets[std::size_t(e.Pick(0, int32(targets.size()) - 1))];
    const UID target = into.SpreadAt(t);
    const bool replace = e.Chance(50);
    Outcome o{"duplicate spread " + std::to_string(s) + " onto spread " + std::to_string(t)
        + (&into == &e ? "" : " of the other document") + (replace ? " replacing its items" : "")};
    const int32 location = LocationOf(e, spread);
    const std::vector<UID> before = replace ? std::vector<UID>{} : into.ItemsOn(target);
    // A source placed other than at the origin hands its placement, and so its scale, on.
    const bool placed = !InterfacePtr<ITransform>(e.DB(), spread)->GetInnerToParentMatrix().IsIdentity();
    o.answered = RunCommand(kDuplicateSpreadCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IDuplicateSpreadCmdData>(&cmd)->Set({e.DB(), spread}, {into.DB(), target});
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(replace ? kTrue : kFalse);
    });
    if (o.answered != kNoError)
        return o;

    // The target's own frames went with its items.
    if (replace) {
        const auto& pages = into.fModel.spreads[std::size_t(t)].pages;
        std::erase_if(into.fFrames,
            [&](const auto& f) { return std::find(pages.begin(), pages.end(), f.second) != pages.end(); });
    }
    into.fModel.spreads[std::size_t(t)].binding = StoredLocation(location, int32(count));
    if (placed)
        into.fModel.spreads[std::size_t(t)].scale = e.fModel.spreads[std::size_t(s)].scale;
    CopySections(e, e.fModel.spreads[std::size_t(s)].pages, into, target);
    // The copies keep their places on pages of the same sizes; on pages of other sizes they
    // keep those in the spread, which the model does not follow.
    const auto& sourcePages = e.fModel.spreads[std::size_t(s)].pages;
    const auto& targetPages = into.fModel.spreads[std::size_t(t)].pages;
    bool alike = true;
    for (std::size_t k = 0; k < count; ++k)
        alike = alike && Model::Alike(e.fModel.SizeOf(sourcePages[k]), into.fModel.SizeOf(targetPages[k]));
    if (alike)
        o.problem = FollowCopies(e, spread, sourcePages, true, into, target, before);
    o.problem += CompareMasters(e, e.fModel.spreads[std::size_t(s)].pages, into, target);
    return o;
}

struct Step {
    Outcome (*run)(Edits&);
    int32 weight;
    const char* name;
};

const Step kSteps[] = {
    {InsertPages, 6, "InsertPages"},
    {DeletePages, 5, "DeletePages"},
    {MovePage, 5, "MovePage"},
    {NewSpreads, 3, "NewSpreads"},
    {DeleteSpread, 3, "DeleteSpread"},
    {MoveSpreads, 3, "MoveSpreads"},
    {Shuffling, 2, "Shuffling"},
    {Island, 3, "Island"},
    {PagesPerSpread, 1, "PagesPerSpread"},
    {Binding, 1, "Binding"},
    {ResizePages, 2, "ResizePages"},
    {SetupSize, 1, "SetupSize"},
    {ResizeOnePage, 2, "ResizeOnePage"},
    {Resolution, 2, "Resolution"},
    {SetPolicy, 3, "SetPolicy"},
    {DuplicateSpread, 3, "DuplicateSpread"},
    {DuplicatePage, 3, "DuplicatePage"},
    {DuplicateOntoSpread, 2, "DuplicateOntoSpread"},
};

int32 StepsPerDocument()
{
    return PositiveSetting("QUIRE_RANDOM_STEPS", 60);
}

/// QUIRE_RANDOM_FAILURES is the percentage of steps run with one of their sub-commands failing
/// (by the global error or by an exception); 0 turns it off.
int32 FailurePercent()
{
    return int32(SeedSetting("QUIRE_RANDOM_FAILURES", 20));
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
        CmdUtils::FailureInjection::Disarm();
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }
};

TEST_P(RandomEditTest, TheDocumentsFollowThePlainModelsAndUndoToTheirFirstBytes)
{
    const Start start = GetParam();
    NewDocOptionValues options;
    options.pagesPerSpread = start.pagesPerSpread;
    options.binding = start.binding;
    options.pageCount = start.pages;
    // The other document has the other layout and binding, and a few pages.
    NewDocOptionValues otherOptions;
    otherOptions.pagesPerSpread = start.pagesPerSpread == 1 ? 2 : 1;
    otherOptions.binding = start.binding == kLeftToRightBinding ? kRightToLeftBinding : kLeftToRightBinding;
    otherOptions.pageCount = 3;
    Edits e(start.seed + RandomSeedShift(), options);
    Edits other(start.seed + 1000 + RandomSeedShift(), otherOptions);
    ASSERT_TRUE(e.DB());
    ASSERT_TRUE(other.DB());
    e.fOther = &other;
    other.fOther = &e;
    ASSERT_GT(e.CountSpreads(), 0);
    e.AddMasters();
    // The document starts as the new-document responders made it.
    int32 made = 0;
    for (const ModelSpread& spread : e.fModel.spreads)
        made += int32(spread.pages.size());
    ASSERT_EQ(made, start.pages);
    ASSERT_EQ(e.Compare(), "") << "as made: " << Describe(e.fModel);
    ASSERT_EQ(other.Compare(), "") << "as made: " << Describe(other.fModel);

    const DocumentBytes first = StoredBytes(*e.DB());
    const DocumentBytes otherFirst = StoredBytes(*other.DB());
    const int32 stepsBefore = UndoHistory::CountUndoSteps();
    int32 total = 0;
    for (const Step& step : kSteps)
        total += step.weight;

    std::vector<std::string> history;
    const int32 steps = StepsPerDocument();
    // How often each kind of step ran, and how often on a document holding islands, pages of
    // several sizes and spreads of several scales.
    struct Tally {
        int32 runs = 0, islands = 0, sizes = 0, scales = 0;
    };
    std::map<std::string, Tally> tallies;
    // The failures draw from their own numbers, so that the edits are those of a run without.
    std::mt19937 failures(start.seed + 2000 + RandomSeedShift());
    const int32 failurePercent = FailurePercent();
    int32 failed = 0;
    for (int32 i = 0; i < steps; ++i) {
        // Now and then a step edits the other document, and duplicates from it.
        Edits& d = e.Chance(20) ? other : e;
        int32 roll = d.Pick(1, total);
        const Step* chosen = kSteps;
        while (roll > chosen->weight)
            roll -= (chosen++)->weight;
        const Model before = e.fModel;
        const Mix mix = MixOf(d.fModel);
        const Model otherBefore = other.fModel;
        const DocumentBytes bytesBefore = StoredBytes(*e.DB());
        const DocumentBytes otherBytesBefore = StoredBytes(*other.DB());
        // A step whose n-th sub-command fails fails as a whole and leaves both documents and
        // the undo history as they were.
        using CmdUtils::FailureInjection::Way;
        const bool injecting = std::uniform_int_distribution<int32>(1, 100)(failures) <= failurePercent;
        const int32 failing = std::uniform_int_distribution<int32>(1, 20)(failures);
        const Way way = std::uniform_int_distribution<int32>(0, 1)(failures) ? Way::kException : Way::kError;
        const int32 stepsBeforeThis = UndoHistory::CountUndoSteps();
        if (injecting)
            CmdUtils::FailureInjection::Arm(failing, way);
        Outcome o;
        bool thrown = false;
        try {
            o = chosen->run(d);
        } catch (const CmdUtils::FailureInjection::InjectedFailure&) {
            thrown = true;
        }
        if (CmdUtils::FailureInjection::Disarm()) {
            ++failed;
            const std::string what = std::string(chosen->name)
                + (&d == &other ? " on the other document" : "") + " failing at sub-command "
                + std::to_string(failing) + (way == Way::kException ? " by an exception" : " by an error");
            history.push_back(what);
            ASSERT_TRUE(thrown || o.answered != kNoError) << "step " << i << ": " << what << " succeeded";
            ErrorUtils::VokClearGlobalErrorCode();
            e.fModel = before;
            other.fModel = otherBefore;
            ASSERT_FALSE(Transaction::IsOpen()) << "step " << i << ": " << what;
            ASSERT_EQ(StoredBytes(*e.DB()), bytesBefore)
                << "step " << i << ": " << what << " changed the document";
            ASSERT_EQ(StoredBytes(*other.DB()), otherBytesBefore)
                << "step " << i << ": " << what << " changed the other document";
            ASSERT_EQ(UndoHistory::CountUndoSteps(), stepsBeforeThis) << "step " << i << ": " << what;
            continue;
        }
        ASSERT_FALSE(thrown);
        if (o.what.empty())
            continue;
        const std::string what = (&d == &other ? "other: " : "") + o.what;
        history.push_back(what);
        ASSERT_EQ(o.answered, o.expected) << "step " << i << ": " << what;
        if (o.expected != kNoError) {
            ErrorUtils::VokClearGlobalErrorCode();
            e.fModel = before;
            other.fModel = otherBefore;
            ASSERT_EQ(StoredBytes(*e.DB()), bytesBefore) << "a refused " << what << " changed the document";
            ASSERT_EQ(StoredBytes(*other.DB()), otherBytesBefore)
                << "a refused " << what << " changed the other document";
            continue;
        }
        {
            const bool across = o.what.find("other document") != std::string::npos;
            const std::string kind = std::string(chosen->name) + (across ? " into the other document" : "");
            Tally& t = tallies[kind];
            ++t.runs;
            t.islands += mix.islands;
            t.sizes += mix.sizes;
            t.scales += mix.scales;
        }
        const std::string diff = o.problem + e.Compare();
        const std::string otherDiff = other.Compare();
        if (!diff.empty() || !otherDiff.empty()) {
            std::string steps;
            for (const std::string& h : history)
                steps += "\n  " + h;
            FAIL() << "after step " << i << " (" << what << "): " << diff
                   << (otherDiff.empty() ? "" : " other document: " + otherDiff)
                   << "\nbefore: " << Describe(before) << "\nmodel:  " << Describe(e.fModel)
                   << "\nother before: " << Describe(otherBefore) << "\nother:  " << Describe(other.fModel)
                   << "\nsteps:" << steps;
        }
    }

    RecordProperty("failed_steps", failed);
    std::ostringstream counts;
    for (const auto& [kind, t] : tallies)
        counts << kind << ": " << t.runs << " (islands " << t.islands << ", sizes " << t.sizes << ", scales "
               << t.scales << "); ";
    RecordProperty("steps_run", counts.str());
    // A long run carries every kind of mix through the moves, the duplicates (also into the
    // other document, of the other binding) and the new layouts.
    if (steps >= kLongRunSteps)
        for (const char* kind : {"MovePage", "MoveSpreads", "DuplicateSpread", "DuplicatePage",
                 "DuplicateOntoSpread", "DuplicateSpread into the other document",
                 "DuplicatePage into the other document", "PagesPerSpread", "Binding", "ResizeOnePage"}) {
            const Tally& t = tallies[kind];
            EXPECT_TRUE(t.islands > 0 && t.sizes > 0 && t.scales > 0)
                << kind << " ran " << t.runs << " times, with islands " << t.islands << ", sizes " << t.sizes
                << ", scales " << t.scales;
        }
    const DocumentBytes last = StoredBytes(*e.DB());
    const DocumentBytes otherLast = StoredBytes(*other.DB());
    const int32 done = UndoHistory::CountUndoSteps() - stepsBefore;
    for (int32 i = 0; i < done; ++i)
        ASSERT_TRUE(UndoHistory::Undo()) << i;
    EXPECT_EQ(StoredBytes(*e.DB()), first) << "undoing every step";
    EXPECT_EQ(StoredBytes(*other.DB()), otherFirst) << "undoing every step of the other document";
    for (int32 i = 0; i < done; ++i)
        ASSERT_TRUE(UndoHistory::Redo()) << i;
    EXPECT_EQ(StoredBytes(*e.DB()), last) << "redoing every step";
    EXPECT_EQ(StoredBytes(*other.DB()), otherLast) << "redoing every step of the other document";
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
