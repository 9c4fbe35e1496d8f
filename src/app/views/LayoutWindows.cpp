// The layout windows open on documents, what their views keep of their page, whether a
// document's views follow its changes, and the zoom command of a view.

#include "app/views/LayoutWindows.h"

#include "app/views/LayoutWindowIDs.h"
#include "host/cmd/Command.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IDocViewStateUtils.h"
#include "host/views/ILayoutViewState.h"
#include "host/views/ILayoutWindowFinder.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "host/views/IZoomViewCmdData.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

/// The open windows, the one opened last at the end: each view with its document's database,
/// which is only compared.
struct OpenWindow {
    const IDataBase* db;
    ILayoutControl* view;
};
std::vector<OpenWindow>& OpenWindows()
{
    static std::vector<OpenWindow> windows;
    return windows;
}

class LayoutWindowFinder final : public CVokUnknown<ILayoutWindowFinder> {
public:
    using CVokUnknown::CVokUnknown;

    IVokUnknown* QueryLayoutWindow(IDataBase* db) const override
    {
        const std::vector<OpenWindow>& windows = OpenWindows();
        for (auto it = windows.rbegin(); db && it != windows.rend(); ++it)
            if (it->db == db) {
                it->view->AddRef();
                return it->view;
            }
        return nullptr;
    }
};

class LayoutViewState final : public CVokUnknown<ILayoutViewState> {
public:
    using CVokUnknown::CVokUnknown;

    UID GetCurrentPageUID() const override
    {
        InterfacePtr<IViewCommandData> view(this, IViewCommandData::kIID);
        InterfacePtr<ILayoutWindowUtils> windows = QueryUtils<ILayoutWindowUtils>();
        return view && windows ? windows->GetViewPageUID(view.get(), nullptr) : kInvalidUID;
    }
    int32 GetFitMode() const override { return fFitMode; }
    void SetFitMode(int32 mode) override
    {
        if (mode >= kFitNone && mode <= kFitPasteboard)
            fFitMode = mode;
    }

private:
    int32 fFitMode = kFitNone;
};

class DocViewStateUtils final : public CVokUnknown<IDocViewStateUtils> {
public:
    using CVokUnknown::CVokUnknown;

    int32 SuppressesViewUpdate(const IDocumentNode* document) const override
    {
        const auto it = fSuppressed.find(document ? ::GetDataBase(document) : nullptr);
        return it == fSuppressed.end() ? 0 : it->second;
    }
    void SuppressViewUpdate(IDataBase* db, bool16 suppress) override
    {
        int32& count = fSuppressed[db];
        count = std::max(0, count + (suppress ? 1 : -1));
        if (count == 0)
            fSuppressed.erase(db);
    }

private:
    // Keys are only compared, never followed.
    std::map<const IDataBase*, int32> fSuppressed;
};

class ZoomViewCmdData final : public CVokUnknown<IZoomViewCmdData> {
public:
    using CVokUnknown::CVokUnknown;

    void Set(const IViewCommandData* view, const Zoom& zoom) override
    {
        fView = view;
        fZoom = zoom;
    }
    const IViewCommandData* GetView() const override { return fView; }
    const Zoom& GetZoom() const override { return fZoom; }

private:
    const IViewCommandData* fView = nullptr;
    Zoom fZoom;
};

VokRect PasteboardBounds(const UIDRef& item)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils && item.ExistsInDB()
        ? utils->GetItemBounds(item, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath)
        : kZeroRect;
}

/// What the fit mode names in the view, in pasteboard coordinates; empty for nothing.
VokRect FitRect(const IViewCommandData& view, int32 mode)
{
    InterfacePtr<ILayoutControl> control(&view, ILayoutControl::kIID);
    InterfacePtr<ILayoutViewState> state(&view, ILayoutViewState::kIID);
    if (!control || !state)
        return kZeroRect;
    const UIDRef spread = control->GetSpreadRef();
    if (mode == ILayoutViewState::kFitPage)
        return PasteboardBounds(UIDRef(spread.GetDataBase(), state->GetCurrentPageUID()));
    if (mode == ILayoutViewState::kFitSpread) {
        InterfacePtr<ISpread> pages(spread);
        return pages && pages->CountPages() > 0 ? pages->GetAllPagesBounds(Transform::PasteboardCoordinates())
                                                : kZeroRect;
    }
    if (mode == ILayoutViewState::kFitPasteboard)
        return PasteboardBounds(spread);
    return kZeroRect;
}

/// Views are no document data: zooming adds no undo step.
class ZoomViewCmd final : public Command {
public:
    explicit ZoomViewCmd(Boss* boss)
        : Command(boss)
    {
        SetUndoability(UndoMode::kNoStep);
    }
    void Execute() override
    {
        const IZoomViewCmdData& data = Data<IZoomViewCmdData>();
        const IViewCommandData* view = data.GetView();
        InterfacePtr<IViewScroller> scroller(view, IViewScroller::kIID);
        if (!scroller)
            return;
        const IZoomViewCmdData::Zoom& zoom = data.GetZoom();
        if (zoom.scale > 0) {
            scroller->SetScale(zoom.scale, zoom.scale);
            if (zoom.centre)
                scroller->ScrollTo(zoom.point, IViewScroller::kScrollToCenter);
            return;
        }
        const VokRect fit = FitRect(*view, zoom.fitMode);
        if (fit.IsEmpty())
            return;
        const VokRect viewport = view->GetViewportRect();
        const VokReal inset = scroller->GetInset();
        const VokReal scale = std::min(
            (viewport.Width() - 2 * inset) / fit.Width(), (viewport.Height() - 2 * inset) / fit.Height());
        if (!std::isfinite(scale) || scale <= 0)
            return;
        scroller->SetScale(scale, scale);
        if (zoom.centre)
            scroller->ScrollTo(fit.Center(), IViewScroller::kScrollToCenter);
    }
};

} // namespace

LayoutWindow::LayoutWindow(IDataBase* db)
    : fView(static_cast<ILayoutControl*>(CreateObject(kLayoutViewBoss, ILayoutControl::kIID)))
{
    if (!fView || !db)
        return;
    fView->SetDocument(UIDRef(db, db->GetRootUID()));
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    if (spreads && spreads->CountSpreads() > 0)
        fView->SetSpread(UIDRef(db, spreads->GetSpreadUIDAt(0)), kTrue, kFalse);
    OpenWindows().push_back({db, fView.get()});
}

LayoutWindow::~LayoutWindow()
{
    std::vector<OpenWindow>& windows = OpenWindows();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                      [&](const OpenWindow& w) { return w.view == fView.get(); }),
        windows.end());
}

HOST_IMPLEMENTATION(LayoutWindowFinder, kLayoutWindowFinderImpl);
HOST_IMPLEMENTATION(LayoutViewState, kLayoutViewStateImpl);
HOST_IMPLEMENTATION(DocViewStateUtils, kDocViewStateUtilsImpl);
HOST_IMPLEMENTATION(ZoomViewCmdData, kZoomViewCmdDataImpl);
HOST_IMPLEMENTATION(ZoomViewCmd, kZoomViewCmdImpl);
