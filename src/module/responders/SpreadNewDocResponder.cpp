// Gives a new document its first spread and pages, and attaches the observer that keeps the
// current spread valid to new and opened documents.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/document/IDocumentNode.h"
#include "host/document/INewDocOptions.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <vector>

namespace {

/// Keeps the document's current spread valid from now on; attached once for each protocol.
void AttachDeleteSpreadObserver(IDocumentNode* node)
{
    InterfacePtr<ISubject> subject(node, ISubject::kIID);
    InterfacePtr<IObserver> observer(node, IID_IDELETESPREADOBSERVER);
    if (!subject || !observer)
        return;
    for (VokIID protocol : {ISpreadList::kIID, IDocMasterSpreads::kIID})
        if (!subject->IsAttached(observer.get(), protocol))
            subject->AttachObserver(observer.get(), protocol);
}

/// Whether a responder of the created signal has said it builds the document's spreads itself.
bool SpreadsBuiltElsewhere(const ISignalMgr& mgr)
{
    for (int32 id : kSpreadBuilderStateIDs)
        if (mgr.QueryIDState(id) != 0)
            return true;
    return false;
}

/// The preferences a new document's first spread is built from are stored with it, even
/// when nothing changes them later.
void MarkSetUpPrefsDirty(const IDocumentNode* node)
{
    const VokIID families[]
        = {IPageSetupPrefs::kIID, IBaselineGridPrefs::kIID, IPageLayoutPrefs::kIID, IGuidePrefs::kIID};
    for (VokIID iid : families)
        if (InterfacePtr<IVokUnknown> prefs(QueryPreferences(iid, node)); prefs)
            PreDirty(prefs.get(), kInvalidImpl, true);
}

/// The first spread takes one page for facing pages, else a spread's worth, never more than
/// the document has.
int32 FirstSpreadPageCount(int32 pagesPerSpread, int32 pageCount)
{
    const int32 first = pagesPerSpread == IPageSetupPrefs::kFacingPagesPerSpread ? 1 : pagesPerSpread;
    return std::min(first, pageCount);
}

/// Gives a new document its first spread with the pages of its options, the rest of the pages
/// after it, and makes the first spread current.
class SpreadNewDocResponder final : public CResponder {
public:
    explicit SpreadNewDocResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
        if (!data)
            return;
        const ServiceID signal = mgr->GetSignalID();
        if (signal == kDocumentOpenedSignal) {
            InterfacePtr<IDocumentNode> node(QueryDocumentNode(data->GetDocumentRef().GetDataBase()));
            AttachDeleteSpreadObserver(node.get());
            return;
        }
        if (signal != kDocumentCreatedSignal || SpreadsBuiltElsewhere(*mgr))
            return;

        InterfacePtr<IDocumentNode> node(QueryDocumentNode(data->GetDocumentRef().GetDataBase()));
        InterfacePtr<INewDocOptions> options(data->GetOptions(), INewDocOptions::kIID);
        if (!node || !options)
            return;
        MarkSetUpPrefsDirty(node.get());
        if (!options->GetSkipInitialSpread() && !BuildSpreads(node.get(), *options))
            return;
        AttachDeleteSpreadObserver(node.get());
    }

private:
    /// Leaves the error set when no command left one.
    static bool Failed(ErrorCode err)
    {
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError)
            ErrorUtils::VokSetGlobalErrorCode(err);
        return false;
    }

    /// False when a command failed; its error stays set.
    static bool BuildSpreads(IDocumentNode* node, const INewDocOptions& options)
    {
        const UIDRef document = ::GetUIDRef(node);
        IDataBase* db = document.GetDataBase();
        const int32 pageCount = options.GetPageCount();
        const int32 perSpread = options.GetPagesPerSpread();
        VokPageSize size = options.GetPageSize();
        if (bool(options.GetWideOrientation()) != size.OutputIsWide())
            size = size.Rotated();
        const int32 first = FirstSpreadPageCount(perSpread, pageCount);
        const int32 remaining = pageCount - first;

        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node);
        const VokReal h = setup ? setup->GetHorizontalPixelScale() : 1.0;
        const VokReal v = setup ? setup->GetVerticalPixelScale() : 1.0;
        const VokMatrix scale{h, 0, 0, v, 0, 0};
        const std::vector<VokMatrix> spreadTransforms{scale};

        InterfacePtr<ICommand> newSpread(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        if (!newSpread)
            return Failed(kCommandNotCreatedError);
        if (auto* d = CmdUtils::DataOf<INewSpreadCmdData>(newSpread.get()))
            d->Set(document, 1, -1, 0, first, nullptr, nullptr, &spreadTransforms, size);
        if (auto* d = CmdUtils::DataOf<IApplyMasterCmdData>(newSpread.get()))
            d->Set(kInvalidUIDRef, IApplyMasterCmdData::kApplyMasterOption);
        if (auto* d = CmdUtils::DataOf<ISetLayoutPolicyCmdData>(newSpread.get()))
            d->SetLayoutPolicy(ILayoutObject::kLayoutPolicyFollowMaster);
        CmdUtils::ProcessCommand(newSpread.get());
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError || newSpread->GetItemList().IsEmpty())
            return Failed(kGenericFailure);
        const UIDRef firstSpread(db, newSpread->GetItemList().First());

        if (remaining > 0) {
            InterfacePtr<ICommand> newPages(CmdUtils::CreateCommand(kNewPageCmdBoss));
            if (!newPages)
                return Failed(kCommandNotCreatedError);
            if (auto* d = CmdUtils::DataOf<IPageCmdData>(newPages.get()))
                d->Set(firstSpread, remaining, -1, nullptr, nullptr, size);
            // The pages run on into spreads of their own rather than crowding the first.
            if (auto* fill = CmdUtils::DataOf<IBoolData>(newPages.get()))
                fill->Set(kTrue);
            if (auto* d = CmdUtils::DataOf<ISetLayoutPolicyCmdData>(newPages.get()))
                d->SetLayoutPolicy(ILayoutObject::kLayoutPolicyFollowMaster);
            if (CmdUtils::ProcessCommand(newPages.get()) == kNoError && !scale.IsIdentity())
                ScaleSpreadsOf(newPages->GetItemList(), h, v);
            if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
                return false;
        }

        InterfacePtr<ISpreadList> spreads(node, ISpreadList::kIID);
        if (spreads && spreads->CountSpreads() > 0) {
            const UIDList current(db, {spreads->GetSpreadUIDAt(0)});
            RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
                if (auto* ref = CmdUtils::DataOf<IObjectRefData>(&cmd))
                    ref->Set(document, nullptr);
                cmd.SetItemList(current);
            });
        }
        return true;
    }

    /// The spreads that hold the new pages take the document's pixel scale, as the first spread
    /// did when it was made; a spread that has it already (one that took its neighbour's scale)
    /// is not scaled twice.
    static void ScaleSpreadsOf(const UIDList& pages, VokReal h, VokReal v)
    {
        InterfacePtr<IPageItemListUtils> lists = QueryUtils<IPageItemListUtils>();
        InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
        if (!lists || !transforms)
            return;
        const UIDList spreads = lists->FilterTargets(pages, IPageItemListUtils::kSpreadsWithAnyPage);
        std::vector<std::pair<VokReal, VokReal>> scales;
        transforms->GetItemScales(spreads, scales, Transform::ParentCoordinates());
        UIDList targets(spreads.GetDataBase());
        for (int32 i = 0; i < spreads.Length(); ++i)
            if (!RealEqual(scales[std::size_t(i)].first, h) || !RealEqual(scales[std::size_t(i)].second, v))
                targets.Append(spreads[i]);
        // About the origin of the pasteboard: every field of the reference is zero.
        Transform::TransformOrigin origin;
        origin.space = Transform::PasteboardCoordinates();
        origin.location = 0;
        if (!targets.IsEmpty())
            transforms->TransformItems(targets, Transform::ParentCoordinates(), origin, h, v);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(SpreadNewDocResponder, kSpreadNewDocResponderImpl);
