// Makes the page objects of an insertion and hangs them into their spreads: the first listed
// spread receives its pages from the given position on, every further one from its start.
// The limits were checked by the command that plans the insertion. Its boolean data says that
// the spreads are to be laid out about their spines next, with the binding location their
// pages' sides give: a new spread of two facing pages then takes them in those places at once,
// and the binding location they give, the spine where they meet.

#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPaperColorData.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ItemManipulator.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/Transform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/swatches/ISwatchColors.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The colour label of a page that follows its master's.
constexpr UID kFollowMasterColorLabel{1};

// The rectangle of a page of that size, from the origin. A page takes no scale of its own: its
// pixel scale is its spread's, which the spread commands and the page size command give it, so
// a page of a size from a resolution other than 72 ppi is not scaled twice.
VokRect FrameFor(const VokPageSize& requested, IDataBase* db)
{
    VokPageSize setup = kVokPageSizeDefault;
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    if (InterfacePtr<IPageSetupPrefs> prefs = QueryPreferences<IPageSetupPrefs>(document.get()))
        setup = prefs->GetPageSize();
    const VokPageSize& size = requested.OutputIsEmpty() ? setup : requested;
    return VokRect{0, 0, size.width, size.height};
}

// The label that the pages of a master spread show: that of its first page.
UID ColorLabelOfMaster(const ISpread& spread, IDataBase* db)
{
    InterfacePtr<IPersistUIDData> label(db, spread.GetPageUIDAt(0), IID_IPAGECOLORLABEL);
    return label ? label->GetUID() : kFollowMasterColorLabel;
}

bool Unbounded(VokReal low, VokReal high)
{
    return !std::isfinite(low) && !std::isfinite(high);
}

// Where a new page's centre goes in the room opened for it. The room is a band, open along
// the axis the pages do not run in; along that axis the page lines up with the spread's
// pages, or with the spread's origin when it has none.
VokPoint PlaceIn(const VokRect& region, const ISpread& spread)
{
    VokPoint centre = region.Center();
    const VokRect pages = spread.GetAllPagesBounds(Transform::SpreadCoordinates());
    const bool hasPages = spread.CountPages() > 0;
    if (Unbounded(region.left, region.right))
        centre.x = hasPages ? (pages.left + pages.right) / 2 : 0;
    if (Unbounded(region.top, region.bottom))
        centre.y = hasPages ? (pages.top + pages.bottom) / 2 : 0;
    return centre;
}

/// Stops a walk at the first item it meets.
class AnyItem final : public ItemManipulator {
public:
    bool16 Manipulate(IHierarchy*) override
    {
        fFound = true;
        return kFalse;
    }
    bool fFound = false;
};

/// A spread with neither pages nor items: one the new-spread command has just made.
bool IsBare(const ISpread& spread)
{
    if (spread.CountPages() > 0)
        return false;
    AnyItem any;
    spread.VisitSpreadItems(any, nullptr);
    return !any.fFound;
}

/// Lays the pages of a spread that held nothing before them: each new page goes beside those
/// already placed, in the direction the pages run, centred on them across it, the first about
/// the spread's origin. These are the places that making room on the spread and placing each
/// page in that room give, worked out from the pages alone, since nothing else lies there to
/// move or to be measured.
class BareSpreadLayout {
public:
    explicit BareSpreadLayout(bool rightToLeft)
        : fRightToLeft(rightToLeft)
    {
    }

    /// The translation that places a page of that rectangle next; the page is then counted.
    VokMatrix Place(const VokRect& rect)
    {
        fRects.push_back(rect);
        const VokPoint from = rect.Center();
        VokPoint to{0, 0};
        if (!fPlaced.IsZero()) {
            // The room opens beyond the last edge the pages reach, as wide as the page.
            const VokReal edge = fRightToLeft ? fPlaced.left : fPlaced.right;
            const VokReal m = (edge + edge) / 2;
            const VokReal dx = fRightToLeft ? -rect.Width() : rect.Width();
            to.x = VokRect{m, 0, m + dx, 0}.Center().x;
            to.y = (fPlaced.top + fPlaced.bottom) / 2;
        }
        const VokMatrix matrix = VokMatrix::Translation(to.x - from.x, to.y - from.y);
        fPlaced = Union(fPlaced, matrix.Transform(rect));
        fMatrices.push_back(matrix);
        return matrix;
    }

    /// The translation that lays two facing pages placed so far out about their spine, as the
    /// binding-location command does: the spine lies where the second page meets the first,
    /// the pages' middle across the spread at the origin.
    VokMatrix AboutSpine() const
    {
        if (fRects.size() != 2)
            return {};
        const VokRect& second = fRects[1];
        const VokPoint edge{fRightToLeft ? second.right : second.left, second.top};
        const VokReal spine = fMatrices[1].Transform(edge).x;
        const VokReal middle = fPlaced.Center().y;
        return VokMatrix::Translation(-spine, -middle);
    }

private:
    bool fRightToLeft;
    VokRect fPlaced = kZeroRect;
    std::vector<VokRect> fRects;
    std::vector<VokMatrix> fMatrices;
};

/// Mutes a subject while the pages of one spread go in: they are announced together.
class ScopedMute {
public:
    explicit ScopedMute(ISubject* subject)
        : fSubject(subject)
    {
        if (fSubject)
            fSubject->Mute(true);
    }
    ~ScopedMute()
    {
        if (fSubject)
            fSubject->Mute(false);
    }
    ScopedMute(const ScopedMute&) = delete;
    ScopedMute& operator=(const ScopedMute&) = delete;

private:
    ISubject* fSubject;
};

} // namespace

class PrivateInsertPagesInSpreadCmd final : public Command {
public:
    explicit PrivateInsertPagesInSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        InterfacePtr<IUIDListData> spreads(this, IUIDListData::kIID);
        if (spreads && spreads->GetDataBase())
            SetTarget(UIDRef(spreads->GetDataBase(), spreads->GetDataBase()->GetRootUID()));
    }

    void Execute() override
    {
        const UIDList spreads = Data<IUIDListData>().GetList();
        fDataBase = spreads.GetDataBase();
        if (!fDataBase || spreads.IsEmpty())
            return;
        fRoot = fDataBase->GetRootUID();
        fIsMaster = InterfacePtr<IMasterSpreadNaming>(fDataBase, spreads.First()) ? kTrue : kFalse;

        const IPageCmdData& data = Data<IPageCmdData>();
        const int32 count = data.GetPageCount();
        int32 position = data.GetPosition();
        const std::vector<VokRect>* bounds = data.GetPageBounds();
        const std::vector<VokMatrix>* transforms = data.GetPageTransforms();
        const VokRect frame = FrameFor(data.GetPageSize(), fDataBase);

        InterfacePtr<IPageList> pageList(fDataBase, fRoot);
        InterfacePtr<ISpreadList> spreadList(fDataBase, fRoot);
        InterfacePtr<IBoolData> recentre(fDataBase, fRoot, kRecentreSpreadsDataIID);
        const bool aboutSpine = !fIsMaster && Data<IBoolData>().Get() && recentre && recentre->Get()
            && PagesPerSpread() == IPageSetupPrefs::kFacingPagesPerSpread;
        int32 lowest = spreadList ? spreadList->CountSpreads() - 1 : 0;

        UIDList created(fDataBase);
        created.Reserve(count * spreads.Length());
        InterfacePtr<ISwatchListUtils> swatches = QueryUtils<ISwatchListUtils>();
        const UID paperSwatch = swatches ? swatches->GetDefaultSwatchRef(fDataBase).GetUID() : kInvalidUID;
        for (UID spreadUID : spreads) {
            InterfacePtr<ISpread> spread(fDataBase, spreadUID);
            InterfacePtr<IHierarchy> container(spread ? spread->QueryPageContainer() : nullptr);
            if (!container)
                continue;
            const int32 index = spreadList ? spreadList->FindSpreadIndex(spreadUID) : -1;
            lowest = std::min(lowest, index);
            ScopedMute mute(InterfacePtr<ISubject>(spread.get(), ISubject::kIID).get());
            const UID label = fIsMaster && spread->CountPages() > 0 ? ColorLabelOfMaster(*spread, fDataBase)
                                                                    : kFollowMasterColorLabel;
            // The places of the pages of a bare spread are known before the first goes in.
            std::vector<VokMatrix> bareMatrices;
            bool laidAboutSpine = false;
            if ((!transforms || transforms->empty()) && IsBare(*spread)) {
                BareSpreadLayout bare(RightToLeft());
                for (int32 j = 0; j < count; ++j)
                    bareMatrices.push_back(bare.Place(PageRect(bounds, j, frame)));
                if (aboutSpine && count == 2) {
                    const VokMatrix shift = bare.AboutSpine();
                    for (VokMatrix& m : bareMatrices)
                        m = m * shift;
                    laidAboutSpine = true;
                }
            }
            for (int32 j = 0; j < count; ++j) {
                const UID page = fDataBase->NewObject(kPageObjectBoss);
                if (InterfacePtr<IPaperColorData> paper(fDataBase, page); paper && paperSwatch != kInvalidUID)
                    paper->SetPaperColorUID(paperSwatch);
                if (InterfacePtr<IPersistUIDData> pageLabel(fDataBase, page, IID_IPAGECOLORLABEL); pageLabel)
                    pageLabel->SetUID(label);

                const VokRect rect = PageRect(bounds, j, frame);
                InterfacePtr<IGeometry>(fDataBase, page)->SetPathBoundingBox(rect);

                VokMatrix matrix;
                if (transforms && std::size_t(j) < transforms->size()) {
                    matrix = (*transforms)[std::size_t(j)];
                } else if (!bareMatrices.empty()) {
                    matrix = bareMatrices[std::size_t(j)];
                } else {
                    const VokRect region = ShiftItemsForInsertedPages(
                        spread.get(), position, VokPoint{rect.Width(), rect.Height()});
                    const VokPoint from = rect.Center();
                    const VokPoint to = PlaceIn(region, *spread);
                    matrix = VokMatrix::Translation(to.x - from.x, to.y - from.y);
                }
                InterfacePtr<ITransform>(fDataBase, page)->SetInnerToParentMatrix(matrix);

                InterfacePtr<IHierarchy> node(fDataBase, page);
                container->AddChild(node.get(), position);
                created.Append(page);
                if (pageList)
                    pageList->InvalidatePagesFrom(fIsMaster ? spreads.Length() - 1 : index);
                ++position;
            }
            // The first page is the leading one and the second the trailing one of the spread.
            if (laidAboutSpine)
                if (InterfacePtr<ISpreadBindingLocation> location(spread.get(), ISpreadBindingLocation::kIID);
                    location)
                    location->Set(1);
            position = 0;
        }
        SetItemList(created);
        if (pageList)
            pageList->InvalidatePagesFrom(std::max(lowest, int32(0)));
    }

    void DoNotify() override
    {
        InterfacePtr<ISubject> subject(fDataBase, fRoot);
        if (!subject)
            return;
        ListLazyNotificationData<UID> added;
        for (UID page : GetItemList())
            added.ItemAdded(page);
        subject->ModelChange(
            kNewPageCmdBoss, fIsMaster ? IDocMasterSpreads::kIID : ISpreadList::kIID, this, &added);
    }

private:
    static VokRect PageRect(const std::vector<VokRect>* bounds, int32 j, const VokRect& frame)
    {
        const VokRect rect = bounds && std::size_t(j) < bounds->size() ? (*bounds)[std::size_t(j)] : frame;
        return rect.IsEmpty() ? frame : rect;
    }

    int32 PagesPerSpread() const
    {
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(fDataBase));
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        return setup ? setup->GetPagesPerSpread() : 1;
    }

    bool RightToLeft() const
    {
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        return structure && structure->GetDocumentBinding(fDataBase) == kRightToLeftBinding;
    }

    IDataBase* fDataBase = nullptr;
    UID fRoot = kInvalidUID;
    bool16 fIsMaster = kFalse;
};

REGISTER_IMPLEMENTATION(PrivateInsertPagesInSpreadCmd, kPrivateInsertPagesInSpreadCmdImpl);
