#include "module/commands/shuffle/ShufflePlan.h"

#include "host/base/Geometry.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/Transform.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/spread/SpreadUniformity.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

/// Whether two pages, each on its spread, show at the same size on the pasteboard and at the
/// same resolution: their own sizes and the scales of their spreads alike. Pages that differ do
/// not pair across spreads: a spread of mixed pages is never regrouped again, and a page that
/// joined a spread of another scale would show at that scale.
bool ShowAlike(IDataBase* db, UID first, const ISpread* firstSpread, UID second, const ISpread* secondSpread)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    if (!utils)
        return true;
    const VokRect a
        = utils->GetItemBounds({db, first}, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    const VokRect b
        = utils->GetItemBounds({db, second}, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    if (!RealEqual(a.Width(), b.Width()) || !RealEqual(a.Height(), b.Height()))
        return false;
    InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
    if (!transforms || !firstSpread || !secondSpread)
        return true;
    std::vector<std::pair<VokReal, VokReal>> scales;
    transforms->GetItemScales(
        UIDList(db, {GetUIDRef(firstSpread).GetUID(), GetUIDRef(secondSpread).GetUID()}), scales,
        Transform::PasteboardCoordinates());
    return scales.size() < 2
        || (RealEqual(scales[0].first, scales[1].first) && RealEqual(scales[0].second, scales[1].second));
}

bool IsOdd(int32 number)
{
    return number % 2 == 1;
}

/// The document's pages in order, from the first page of a spread to the last page of the
/// last spread, and the spread each lies on.
class NextPageCursor {
public:
    NextPageCursor(const ISpreadList* spreads, int32 firstSpread)
        : fSpreads(spreads)
        , fSpreadIndex(firstSpread)
    {
        Settle();
    }

    UID Page() const { return fPage; }
    int32 SpreadIndex() const { return fSpreadIndex; }
    const ISpread* Spread() const { return fSpread.get(); }

    UID Next()
    {
        if (fPage != kInvalidUID) {
            ++fPageIndex;
            Settle();
        }
        return fPage;
    }

private:
    /// Moves on to the first spread from here that still has a page at the cursor's index.
    void Settle()
    {
        fPage = kInvalidUID;
        while (fSpreadIndex < fSpreads->CountSpreads()) {
            if (!fSpread) {
                InterfacePtr<IGeometry> geometry(fSpreads->QuerySpreadAt(fSpreadIndex));
                fSpread = InterfacePtr<ISpread>(geometry.get(), ISpread::kIID);
            }
            if (fSpread && fPageIndex < fSpread->CountPages()) {
                fPage = fSpread->GetPageUIDAt(fPageIndex);
                return;
            }
            fSpread = {};
            ++fSpreadIndex;
            fPageIndex = 0;
        }
    }

    const ISpreadList* fSpreads;
    int32 fSpreadIndex;
    int32 fPageIndex = 0;
    InterfacePtr<ISpread> fSpread;
    UID fPage = kInvalidUID;
};

/// The sections that hold pages: where each starts, its first number, and whether it has a
/// label.
struct SectionStarts {
    std::vector<UID> firstPages;
    std::vector<int32> startNumbers;
    std::vector<bool> labelled;

    /// The index of the section that opens at page, or nothing.
    std::optional<std::size_t> Opening(UID page) const
    {
        for (std::size_t i = 0; i < firstPages.size(); ++i)
            if (firstPages[i] == page)
                return i;
        return std::nullopt;
    }
};

} // namespace

bool16 PlanPageShuffle(
    const UIDRef& startSpread, const UIDRef& endSpread, int32 pagesPerSpread, ShufflePlan& plan)
{
    plan = {};
    IDataBase* db = startSpread.GetDataBase();
    if (!db)
        return kFalse;
    plan.document = UIDRef(db, db->GetRootUID());

    InterfacePtr<IDocumentNode> node(plan.document, IDocumentNode::kIID);
    plan.pagesPerSpread = pagesPerSpread;
    if (pagesPerSpread == kDocumentPagesPerSpread)
        if (InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get()))
            plan.pagesPerSpread = setup->GetPagesPerSpread();

    InterfacePtr<ISectionCollection> sections(plan.document, ISectionCollection::kIID);
    InterfacePtr<ISpreadList> spreads(plan.document, ISpreadList::kIID);
    if (!spreads)
        return kFalse;
    // The range is known also when there is nothing to plan, so that it is still announced.
    plan.startIndex = spreads->FindSpreadIndex(startSpread.GetUID());
    const int32 endIndex = spreads->FindSpreadIndex(endSpread.GetUID());
    if (endIndex >= 0 && endIndex + 1 < spreads->CountSpreads())
        plan.follower = spreads->GetSpreadUIDAt(endIndex + 1);
    if (plan.startIndex < 0) {
        plan.startIndex = 0;
        return kFalse;
    }
    if (!sections || sections->CountSections() == 0)
        return kFalse;

    SectionStarts starts;
    for (int32 s = 0; s < sections->CountSections(); ++s) {
        InterfacePtr<ISectionInfo> section(sections->QuerySectionAt(s));
        if (!section || section->CountSectionPages(kFalse) <= 0)
            continue;
        VokString label;
        section->GetSectionPrefix(label);
        starts.firstPages.push_back(section->GetFirstPageUID());
        // The number the section's first page carries, also when it continues the numbering.
        starts.startNumbers.push_back(sections->GetPageNumber(section->GetFirstPageUID()));
        starts.labelled.push_back(!label.IsEmpty());
    }

    bool allowShuffle = true;
    if (InterfacePtr<IPageLayoutPrefs> layout = QueryPreferences<IPageLayoutPrefs>(node.get()))
        allowShuffle = layout->GetAllowPageShuffle();

    // A pair that runs across two spreads asks about the second, which holds the next record:
    // each spread's answer is worked out once.
    std::vector<int8> uniformity(std::size_t(spreads->CountSpreads()), -1);
    auto nonUniformAt = [&](int32 index, const ISpread* spread) -> bool16 {
        if (index < 0 || std::size_t(index) >= uniformity.size())
            return IsSpreadNonUniform(spread);
        int8& known = uniformity[std::size_t(index)];
        if (known < 0)
            known = IsSpreadNonUniform(spread) ? 1 : 0;
        return known ? kTrue : kFalse;
    };

    NextPageCursor cursor(spreads.get(), plan.startIndex);
    int32 number = sections->GetPageNumber(cursor.Page());
    // A page that follows a spread kept as it is, or a page that could not pair with it for its
    // size or resolution, starts afresh: an odd one stands alone on the right.
    bool16 previousNonUniform = kFalse;
    if (plan.startIndex > 0) {
        InterfacePtr<IGeometry> before(spreads->QuerySpreadAt(plan.startIndex - 1));
        InterfacePtr<ISpread> spread(before.get(), ISpread::kIID);
        previousNonUniform = IsSpreadNonUniform(spread.get());
        if (!previousNonUniform && spread && spread->CountPages() > 0 && cursor.Page() != kInvalidUID)
            previousNonUniform = !ShowAlike(db, spread->GetPageUIDAt(spread->CountPages() - 1), spread.get(),
                cursor.Page(), cursor.Spread());
    }

    while (cursor.Page() != kInvalidUID) {
        const UID page = cursor.Page();
        const ISpread* holder = cursor.Spread();
        const int32 holderIndex = cursor.SpreadIndex();
        const bool16 nonUniform = nonUniformAt(holderIndex, holder);
        InterfacePtr<ISpreadBindingLocation> location(holder, ISpreadBindingLocation::kIID);
        const int32 stored = location ? location->Get() : kBindingLocationUnset;
        SpreadPlacement record{.firstPage = page, .nonUniform = nonUniform};
        bool unlikeNext = false;

        auto advance = [&] {
            cursor.Next();
            ++number;
        };

        if (!allowShuffle || nonUniform) {
            record.pageCount = holder->CountPages();
            record.bindingLocation = record.pageCount < stored ? record.pageCount : stored;
            for (int32 i = 0; i < record.pageCount; ++i)
                advance();
        } else if (plan.pagesPerSpread == 1) {
            record.pageCount = 1;
            record.bindingLocation = stored > 1 ? 1 : stored;
            advance();
        } else {
            const auto opens = starts.Opening(page);
            if (opens)
                number = starts.startNumbers[*opens];
            if ((opens && IsOdd(number)) || (!opens && previousNonUniform && IsOdd(number))) {
                // A right-hand page alone.
                record.pageCount = 1;
                record.bindingLocation = 0;
                advance();
            } else {
                advance();
                record.bindingLocation = 1;
                record.pageCount = 1;
                const UID next = cursor.Page();
                const auto nextOpens = starts.Opening(next);
                if (nextOpens)
                    number = starts.startNumbers[*nextOpens];
                bool alone = next == kInvalidUID;
                if (!alone && cursor.SpreadIndex() != holderIndex) {
                    if (nonUniformAt(cursor.SpreadIndex(), cursor.Spread()))
                        alone = true;
                    else if (!ShowAlike(db, page, holder, next, cursor.Spread()))
                        alone = unlikeNext = true;
                }
                if (!alone && nextOpens && (!IsOdd(number) || starts.labelled[*nextOpens]))
                    alone = true;
                if (!alone) {
                    record.pageCount = 2;
                    advance();
                }
            }
        }
        plan.placements.push_back(record);
        previousNonUniform = nonUniform || unlikeNext;
    }
    return kTrue;
}
