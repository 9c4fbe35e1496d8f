/*
 * Brings a page into view in one layout control. Execute notes how far the view's centre lies from
 * the page now shown, switches the control to the target spread through a nested command if
 * needed, then zooms if asked and scrolls to the same offset from the new page. The order matters,
 * because the offset can only be measured while the old page is still showing. DoNotify then tells
 * the control's subject which page was set.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "module/commands/UIDRefExists.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/ISetSpreadCommandData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

namespace {

constexpr VokReal kMaxFitScale = 40.0;
constexpr VokReal kMinFitScale = 0.05;

// Both the old and the new page are measured in pasteboard coordinates, so an offset taken on one
// spread can be applied on another.
VokRect PageBounds(IDataBase* db, UID page)
{
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    if (!bounds)
        return kZeroRect;
    return bounds->GetItemBounds(
        UIDRef(db, page), Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
}

// An even number of points: the offset of the view's centre from the page's, rounded.
VokReal EvenOffset(VokReal d)
{
    // Halves round upwards: 5 gives 6, 4.9 gives 4 and -5 gives -4.
    return std::floor(d * 0.5 + 0.5) * 2;
}

} // namespace

namespace {

/// The scale at which the page fills the view inside its inset, within the zoom limits.
VokReal ComputeFitScale(const VokRect& page, const IViewCommandData& view, const IViewScroller& scroller)
{
    const VokRect viewport = view.GetViewportRect();
    const VokReal inset = scroller.GetInset();
    const VokReal sv = (viewport.Height() - 2 * inset) / page.Height();
    const VokReal sh = (viewport.Width() - 2 * inset) / page.Width();
    // The smaller scale wins, so the whole page fits both ways. A view 800 wide and 600 high with
    // an inset of 10 and a page 400 by 500 gives 1.16 for the height and 1.95 for the width, so
    // 1.16 is used.
    VokReal s = sv - kRealTolerance <= sh ? sv : sh;
    if (s > kMaxFitScale + kRealTolerance)
        s = kMaxFitScale;
    else if (s < kMinFitScale - kRealTolerance)
        s = kMinFitScale;
    return s;
}

} // namespace

/// Shows a page in a layout view where the view showed its page before, optionally zoomed
/// to fit it.
class SetPageCmd final : public Command {
public:
    explicit SetPageCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IObjectRefData> refData(this, IObjectRefData::kIID);
        InterfacePtr<ILayoutControl> control(refData ? refData->GetObject() : nullptr, ILayoutControl::kIID);
        if (!control)
            return;
        // The sequence stays open until Execute returns, so it spans the nested spread command
        // below.
        CmdUtils::AutoUndoSequencePtr sequence(refData->GetRef().GetDataBase());

        InterfacePtr<IViewCommandData> view(control, IViewCommandData::kIID);
        InterfacePtr<IViewScroller> scroller(control, IViewScroller::kIID);
        InterfacePtr<ILayoutWindowUtils> windows = QueryUtils<ILayoutWindowUtils>();
        InterfacePtr<IBoolData> fitData(this, IBoolData::kIID);
        const bool16 fit = fitData ? fitData->Get() : kFalse;
        if (!view || !scroller || !windows)
            return;

        const UIDList& items = GetItemList();
        IDataBase* db = items.GetDataBase();
        VokPoint offset{0, 0};
        const UID shown = windows->GetViewPageUID(view.get(), nullptr);
        // A fit leaves the offset at zero, which centres the page; so does a view that shows no
        // page.
        if (shown != kInvalidUID && !fit) {
            const VokPoint c = scroller->GetViewCenter();
            const VokPoint b = PageBounds(control->GetSpreadRef().GetDataBase(), shown).Center();
            offset = {EvenOffset(c.x - b.x), EvenOffset(c.y - b.y)};
        }

        const UIDRef spreadRef = items.GetRef(0);
        if (!UIDRefExists(spreadRef))
            return;
        if (spreadRef != control->GetSpreadRef()) {
            IVokUnknown* documentObject = control->GetDocumentObject();
            // The spread must change before the zoom and scroll, which act on whatever the control
            // shows. If the nested command fails, the view is left unscrolled.
            const ErrorCode error = RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
                if (auto* ref = CmdUtils::DataOf<IObjectRefData>(&cmd))
                    ref->Set(documentObject ? GetUIDRef(documentObject) : UIDRef(), control.get());
                if (auto* flags = CmdUtils::DataOf<ISetSpreadCommandData>(&cmd))
                    flags->Set(kTrue, kTrue);
                cmd.SetItemList(UIDList(spreadRef));
            });
            if (error != kNoError)
                return;
        }

        // The nested command has run since the first test, so the spread is checked again before
        // it is used.
        if (!UIDRefExists(spreadRef))
            return;
        InterfacePtr<ISpread> spread(spreadRef);
        InterfacePtr<ITargetRefData> pageData(this, ITargetRefData::kIID);
        if (!spread || !pageData)
            return;
        const UID page = pageData->GetUID();
        // The page has to lie on the listed spread. If it does not, there is no zoom or scroll,
        // though the control may already have changed spread.
        if (spread->FindPageIndex(page) < 0)
            return;
        const VokRect p = PageBounds(db, page);
        const VokPoint q = p.Center();
        if (fit) {
            const VokReal s = ComputeFitScale(p, *view, *scroller);
            // Zooming comes before scrolling, so that the scroll below has the last word on where
            // the page sits.
            scroller->SetScale(s, s);
        }
        scroller->ScrollTo({q.x + offset.x, q.y + offset.y}, IViewScroller::kScrollToCenter);
        InterfacePtr<IGeometry> spreadGeometry(spread, IGeometry::kIID);
        // The kept offset can leave the view nearer to another page, for instance when it had been
        // scrolled far from the old one. The offset is then dropped and the page centred exactly,
        // so that the view reports the requested page.
        if (windows->GetViewPageUID(view.get(), spreadGeometry.get()) != page)
            scroller->ScrollTo(q, IViewScroller::kScrollToCenter);
    }

    void DoNotify() override
    {
        InterfacePtr<IObjectRefData> refData(this, IObjectRefData::kIID);
        InterfacePtr<ILayoutControl> control(refData ? refData->GetObject() : nullptr, ILayoutControl::kIID);
        InterfacePtr<ISubject> subject(control, ISubject::kIID);
        InterfacePtr<ITargetRefData> pageData(this, ITargetRefData::kIID);
        // A missing control also yields no subject, so the first test protects the call on control
        // that follows it.
        if (!subject || !control->GetDocumentObject() || !pageData)
            return;
        ListLazyNotificationData<UID> changed;
        changed.ItemChanged(pageData->GetUID());
        // The announcement goes to the control's subject and not to the document's root, since the
        // current page belongs to one view; the UID travels along so that observers can tell which
        // page it is.
        subject->ModelChange(kSetPageCmdBoss, kCurrentPageProtocol, this, &changed);
    }
};

REGISTER_IMPLEMENTATION(SetPageCmd, kSetPageCmdImpl);
