// The headless layout view: which spread it shows, where it looks and at what scale, and
// the transient state a window would keep. Nothing is drawn.

#include "app/commands/CommandImplIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/CSubject.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ILayoutControlState.h"
#include "host/views/ILayoutViewState.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "host/views/IZoomViewCmdData.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/ISpread.h"

#include <cmath>
#include <limits>
#include <map>

namespace {

// Bounds of the item's path in pasteboard coordinates, the same system as the view centre, so the
// two can be compared directly. Without the bounds utility the answer is the zero rectangle.
VokRect PasteboardBounds(const UIDRef& item)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath)
                 : kZeroRect;
}

// Remembers the document and spread as references and looks the document's object up at each
// request, so it holds no pointer to either.
class LayoutControl final : public CVokUnknown<ILayoutControl> {
public:
    explicit LayoutControl(Boss* boss)
        : CVokUnknown<ILayoutControl>(boss)
    {
    }

    void SetDocument(const UIDRef& document) override
    {
        fDocument = document;
        // The old spread belongs to the previous document, so it is dropped; a caller sets the
        // document first and the spread after it.
        fSpread = UIDRef();
    }
    IVokUnknown* GetDocumentObject() const override
    {
        IDataBase* db = fDocument.GetDataBase();
        return db ? db->FindBoss(fDocument.GetUID()) : nullptr;
    }

    UIDRef GetSpreadRef() const override { return fSpread; }
    void SetSpread(const UIDRef& spread, bool16 scrollIntoView, bool16 keepScale) override
    {
        // Recorded before the scroller is looked up, so a view without one still knows its spread.
        fSpread = spread;
        InterfacePtr<IViewScroller> scroller(this, IViewScroller::kIID);
        if (!scroller)
            return;
        // The scale goes back to 1 even when the view is not asked to scroll.
        if (!keepScale)
            scroller->SetScale(1, 1);
        if (!scrollIntoView)
            return;
        InterfacePtr<ISpread> pages(spread);
        // A spread with pages is centred on the pages alone, not on its own bounds. Pages that
        // together span 0 to 1200 across and 0 to 800 down put the centre at (600, 400).
        const VokRect shown = pages && pages->CountPages() > 0
            ? pages->GetAllPagesBounds(Transform::PasteboardCoordinates())
            : PasteboardBounds(spread);
        scroller->ScrollTo(shown.Center(), IViewScroller::kScrollToCenter);
    }

private:
    UIDRef fDocument;
    UIDRef fSpread;
};

// Keeps an integer state for each part. A part without an entry reads as 0, which is why Reset can
// simply erase it. Redraw requests are only counted.
class LayoutControlState final : public CVokUnknown<ILayoutControlState> {
public:
    explicit LayoutControlState(Boss* boss)
        : CVokUnknown<ILayoutControlState>(boss)
    {
    }
    void Reset(int32 part, bool16 invalidate) override
    {
        fStates.erase(part);
        // The request counts even if the part had no state to erase.
        if (invalidate)
            ++fRedraws;
    }
    int32 GetState(int32 part) const override
    {
        // A lookup with find leaves the map unchanged; the index operator would add an entry and
        // cannot be used in a const method.
        auto it = fStates.find(part);
        return it == fStates.end() ? 0 : it->second;
    }
    void SetState(int32 part, int32 value) override { fStates[part] = value; }
    int32 CountRedrawRequests() const override { return fRedraws; }

private:
    std::map<int32, int32> fStates;
    int32 fRedraws = 0;
};

class ViewCommandData final : public CVokUnknown<IViewCommandData> {
public:
    explicit ViewCommandData(Boss* boss)
        : CVokUnknown<IViewCommandData>(boss)
    {
    }
    VokRect GetViewportRect() const override { return fViewport; }
    void SetViewportRect(const VokRect& pixels) override { fViewport = pixels; }

private:
    // In pixels. This size holds until SetViewportRect is called, and ViewScroller reads it to
    // place a corner.
    VokRect fViewport{0, 0, 1024, 768};
};

// The position is stored as the view's centre, whichever way the caller gives it. Both scales stay
// finite and above zero, which the divisions in ScrollTo rely on.
class ViewScroller final : public CVokUnknown<IViewScroller> {
public:
    explicit ViewScroller(Boss* boss)
        : CVokUnknown<IViewScroller>(boss)
    {
    }
    VokPoint GetViewCenter() const override { return fCenter; }
    void ScrollTo(const VokPoint& point, int32 mode) override
    {
        // A point with an infinite or NaN coordinate would spoil later distance checks, so the old
        // centre stays.
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return;
        fCenter = point;
        InterfacePtr<IViewCommandData> view(this, IViewCommandData::kIID);
        // In corner mode the point belongs at the viewport's top left, so the centre lies half a
        // viewport further on. Without viewport data the point itself stays the centre.
        if (mode == kScrollToCorner && view) {
            const VokRect viewport = view->GetViewportRect();
            // Pixels divided by the scale give pasteboard units. With a viewport of 1024 by 768 at
            // scale 2, the corner (100, 50) gives the centre (100 + 256, 50 + 192), which is (356,
            // 242).
            fCenter.x += viewport.Width() / 2 / fHorizontal;
            fCenter.y += viewport.Height() / 2 / fVertical;
        }
    }
    void SetScale(VokReal horizontal, VokReal vertical) override
    {
        // One unusable value rejects both, so the pair changes together or not at all.
        if (!(std::isfinite(horizontal) && std::isfinite(vertical) && horizontal > 0 && vertical > 0))
            return;
        // The centre stays where it is, so zooming keeps the middle of the view. A corner placed
        // earlier moves, so set the scale before scrolling to a corner.
        fHorizontal = horizontal;
        fVertical = vertical;
    }
    VokReal GetHorizontalScale() const override { return fHorizontal; }
    VokReal GetVerticalScale() const override { return fVertical; }
    VokReal GetInset() const override { return fInset; }
    void SetInset(VokReal pixels) override
    {
        // A negative or non-finite inset is ignored and the previous one stays.
        if (std::isfinite(pixels) && pixels >= 0)
            fInset = pixels;
    }

private:
    VokPoint fCenter{};
    VokReal fHorizontal = 1;
    VokReal fVertical = 1;
    VokReal fInset = 0;
};

// Has no state of its own: it works on the view passed in. The Create methods only build and fill
// a command; running it is left to the caller.
class LayoutWindowUtils final : public CVokUnknown<ILayoutWindowUtils> {
public:
    explicit LayoutWindowUtils(Boss* boss)
        : CVokUnknown<ILayoutWindowUtils>(boss)
    {
    }

    // Answers the page under the view's centre, or else the one whose middle is closest to it. The
    // answer is kInvalidUID if the view lacks a control or scroller, or the spread has no pages.
    UID GetViewPageUID(const IViewCommandData* view, const IGeometry* spread) const override
    {
        InterfacePtr<ILayoutControl> control(view, ILayoutControl::kIID);
        InterfacePtr<IViewScroller> scroller(view, IViewScroller::kIID);
        if (!control || !scroller)
            return kInvalidUID;
        // Without a given spread, the one the view shows is searched.
        InterfacePtr<ISpread> pages(spread ? GetUIDRef(spread) : control->GetSpreadRef());
        if (!pages)
            return kInvalidUID;
        const VokPoint c = scroller->GetViewCenter();
        UID nearest = kInvalidUID;
        VokReal best = std::numeric_limits<VokReal>::infinity();
        for (int32 i = 0; i < pages->CountPages(); ++i) {
            const UID page = pages->GetPageUIDAt(i);
            const VokRect b = PasteboardBounds(UIDRef(GetUIDRef(pages.get()).GetDataBase(), page));
            if (b.PointIn(c))
                return page;
            // Measured to the page's middle, not its edge. At x = 1020, level with the middles of
            // both pages, a page from 0 to 1000 is 520 away and one from 1100 to 1200 only 130, so
            // the second wins.
            const VokReal d = std::hypot(b.Center().x - c.x, b.Center().y - c.y);
            // The strict comparison keeps the earlier page when two are equally far.
            if (d < best) {
                best = d;
                nearest = page;
            }
        }
        return nearest;
    }

    ICommand* CreateViewCommand(const IViewCommandData* view, int32 part, bool16 invalidate) const override
    {
        InterfacePtr<ILayoutControlState> state(view, ILayoutControlState::kIID);
        if (!state)
            return nullptr;
        ICommand* cmd = CmdUtils::CreateCommand(kResetViewStateCmdBoss);
        if (cmd) {
            // The view is passed by pointer beside an empty reference, since it is not an object
            // of a document's database.
            CmdUtils::DataOf<IObjectRefData>(cmd)->Set(UIDRef(), view);
            CmdUtils::DataOf<IInt32ValueData>(cmd)->Set(part);
            CmdUtils::DataOf<IBoolData>(cmd)->Set(invalidate);
        }
        return cmd;
    }

    ICommand* CreateViewItemCommand(
        const IViewCommandData* view, const IGeometry* item, int32 mode) const override
    {
        InterfacePtr<IViewScroller> scroller(view, IViewScroller::kIID);
        const UIDRef ref = GetUIDRef(item);
        // An item outside any database cannot be named by a reference, so there is no command for
        // it.
        if (!scroller || !ref.GetDataBase())
            return nullptr;
        ICommand* cmd = CmdUtils::CreateCommand(kScrollViewToItemCmdBoss);
        if (cmd) {
            CmdUtils::DataOf<IObjectRefData>(cmd)->Set(UIDRef(), view);
            // The item goes in by reference, not by pointer, which lets the command check at run
            // time that it still exists.
            CmdUtils::DataOf<ITargetRefData>(cmd)->Set(ref);
            CmdUtils::DataOf<IInt32ValueData>(cmd)->Set(mode);
        }
        return cmd;
    }

    // A window of this application is its view.
    ILayoutControl* QueryFrontLayoutControl(IVokUnknown* window) const override
    {
        return window ? static_cast<ILayoutControl*>(window->QueryInterface(ILayoutControl::kIID)) : nullptr;
    }

    ICommand* CreateZoomCommand(const IViewCommandData* view, VokReal scale, int32 fitMode, bool16 centre,
        const VokPoint& point, bool16 invalidate) const override
    {
        InterfacePtr<IViewScroller> scroller(view, IViewScroller::kIID);
        // The range test counts on the fit modes from kFitPage to kFitPasteboard having
        // consecutive values.
        const bool fits
            = fitMode >= ILayoutViewState::kFitPage && fitMode <= ILayoutViewState::kFitPasteboard;
        // A fit mode makes a scale of 0 or less acceptable; without one it is refused. A scale
        // that is NaN or infinite is refused in either case.
        if (!scroller || !std::isfinite(scale) || (scale <= 0 && !fits))
            return nullptr;
        ICommand* cmd = CmdUtils::CreateCommand(kZoomViewCmdBoss);
        if (auto* data = CmdUtils::DataOf<IZoomViewCmdData>(cmd))
            data->Set(view, {scale, fitMode, centre, point, invalidate});
        return cmd;
    }
};

/// Views are no document data: their commands add no undo step.
class ResetViewStateCmd final : public Command {
public:
    explicit ResetViewStateCmd(Boss* boss)
        : Command(boss)
    {
        SetUndoability(UndoMode::kNoStep);
    }
    void Execute() override
    {
        InterfacePtr<ILayoutControlState> state(
            Data<IObjectRefData>().GetObject(), ILayoutControlState::kIID);
        // A view that offers no state by the time the command runs is left alone, without an
        // error.
        if (state)
            state->Reset(Data<IInt32ValueData>().Get(), Data<IBoolData>().Get());
    }
};

/// Does nothing when the item is gone by the time it runs.
class ScrollViewToItemCmd final : public Command {
public:
    explicit ScrollViewToItemCmd(Boss* boss)
        : Command(boss)
    {
        SetUndoability(UndoMode::kNoStep);
    }
    void Execute() override
    {
        InterfacePtr<IViewScroller> scroller(Data<IObjectRefData>().GetObject(), IViewScroller::kIID);
        const UIDRef item = Data<ITargetRefData>().GetRef();
        if (!scroller || !item.ExistsInDB())
            return;
        const VokRect b = PasteboardBounds(item);
        const int32 mode = Data<IInt32ValueData>().Get();
        // The mode is used twice and must agree: it picks the item's point, and tells ScrollTo
        // where that point belongs. In corner mode the item's top left lands at the viewport's top
        // left; in any other mode its middle is used.
        scroller->ScrollTo(
            mode == IViewScroller::kScrollToCorner ? VokPoint{b.left, b.top} : b.Center(), mode);
    }
};

} // namespace

// The view's classes are registered without persistence, so a view's position, scale and states
// are not saved with a document.
HOST_IMPLEMENTATION(LayoutControl, kLayoutControlImpl);
HOST_IMPLEMENTATION(LayoutControlState, kLayoutControlStateImpl);
HOST_IMPLEMENTATION(ViewCommandData, kViewCommandDataImpl);
HOST_IMPLEMENTATION(ViewScroller, kViewScrollerImpl);
HOST_IMPLEMENTATION(LayoutWindowUtils, kLayoutWindowUtilsImpl);
// The view's subject uses the host's CSubject as it is, with no class of its own here.
HOST_IMPLEMENTATION(CSubject, kViewSubjectImpl);
HOST_IMPLEMENTATION(ResetViewStateCmd, kResetViewStateCmdImpl);
HOST_IMPLEMENTATION(ScrollViewToItemCmd, kScrollViewToItemCmdImpl);
