// Repairs of preference data that a document written by an older version of the module
// needs once its objects can be made: show and lock flags that older preferences kept
// themselves, a pasteboard background that very old documents lacked, and the page size and
// spread bounds of two versions.

#include "host/convert/IConversionSignalData.h"
#include "host/data/IBoolData.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/Transform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/ConversionIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>
#include <optional>

namespace {

// Carries out repairs on an older document through its live objects, in three responders that each
// handle one group of preferences. Each asks ConvertedDocument for the document and for the format
// its data was written in, and leaves at once when that format needs no repair. What remains is
// read through the preference, spread and page interfaces and written back to the same document.
// The responders share no state and none checks whether another has run. An interface that cannot
// be had ends the repair it belongs to without setting an error.
constexpr FormatID kSeparateViewFlagsFormat{8, 1};
constexpr FormatID kPasteboardBackgroundFormat{5, 7};
constexpr FormatID kPageWidthFromPageFormat{11, 1};
constexpr FormatID kPasteboardSpreadBoundsFormat{9, 5};
/// The swatch a background colour falls back to when the session's has no counterpart.
constexpr int32 kFallbackBackgroundSwatchIndex = 26;

/// The converted document and the format the module's data was written in; nothing when
/// the signal carries no data of the module to convert.
struct Converted {
    UIDRef document;
    FormatID format;
};

// The format is filled in by GetPluginFormat through its reference argument, so it counts only
// when that call answers true. Callers must test the optional before they compare formats.
std::optional<Converted> ConvertedDocument(ISignalMgr* mgr)
{
    InterfacePtr<IConversionSignalData> data(mgr, IConversionSignalData::kIID);
    FormatID format;
    if (!data || !data->GetPluginFormat(kPageModelPluginID, format))
        return std::nullopt;
    return Converted{data->GetDocumentRef(), format};
}

// Accepts a reference to the workspace itself or to a document: the object's own workspace
// interface wins, and otherwise the document node's workspace reference is followed. The result is
// nil when neither way leads to one, so callers have to test it.
InterfacePtr<IWorkspaceNode> FindWorkspace(const UIDRef& document)
{
    if (InterfacePtr<IWorkspaceNode> workspace(document); workspace)
        return workspace;
    InterfacePtr<IDocumentNode> node(document);
    return node ? InterfacePtr<IWorkspaceNode>(node->GetWorkspaceRef()) : InterfacePtr<IWorkspaceNode>();
}

/// Sets the flag to the negation first, so that it is changed, and recorded, even when it
/// held the value already.
void Restate(IBoolData& flag, bool16 value)
{
    // The negation has to come first: with kTrue asked for, the flag goes to kFalse and ends at
    // kTrue, while the reverse order would leave it at kFalse.
    flag.Set(value ? kFalse : kTrue);
    flag.Set(value);
}

// Copies the legacy show and lock values, still readable through the column, guide, grid and
// baseline grid preferences, into separate flags on the workspace. Each group is handled by
// itself, so a missing interface in one does not hold up the others.
class SpreadViewPrefsPhase2Conversion final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* mgr) override
    {
        const std::optional<Converted> converted = ConvertedDocument(mgr);
        // Format 8, 1 itself is already excluded. Running this on a document that has flags of its
        // own would overwrite them with the legacy values.
        if (!converted || converted->format >= kSeparateViewFlagsFormat)
            return;
        InterfacePtr<IWorkspaceNode> workspace = FindWorkspace(converted->document);
        if (!workspace)
            return;
        // All the flags answer the same interface type on the same workspace; only the interface
        // ID tells them apart, so a wrong ID would still compile and change another flag.
        auto flag = [&](VokIID iid) { return InterfacePtr<IBoolData>(workspace, iid); };

        InterfacePtr<IColumnPrefs> columns(workspace);
        if (auto locked = flag(IID_ICOLUMNGUIDESLOCKED); columns && locked)
            Restate(*locked, columns->GetLegacyGuidesLocked());

        InterfacePtr<IGuidePrefs> guides(workspace);
        auto guidesLocked = flag(IID_IGUIDESLOCKED);
        auto guidesShown = flag(IID_IGUIDESSHOWN);
        // Both flags must be there before either is written, so the lock and show states are
        // carried over together or not at all. The document grid below follows the same rule.
        if (guides && guidesLocked && guidesShown) {
            Restate(*guidesLocked, guides->GetLegacyLocked());
            Restate(*guidesShown, guides->GetLegacyShown());
        }

        InterfacePtr<IGridPrefs> grid(workspace);
        auto gridShown = flag(IID_IDOCUMENTGRIDSHOWN);
        auto gridInBack = flag(IID_IDOCUMENTGRIDINBACK);
        if (grid && gridShown && gridInBack) {
            Restate(*gridShown, grid->GetLegacyShown());
            Restate(*gridInBack, grid->GetLegacyInBack());
        }

        InterfacePtr<IBaselineGridPrefs> baseline(workspace);
        if (auto shown = flag(IID_IBASELINEGRIDSHOWN); baseline && shown)
            Restate(*shown, baseline->GetLegacyShown());
    }
};

// Gives a document without a pasteboard background the session's colour, matched by its place in
// the swatch list rather than by handing over the session's UID.
class PasteboardPrefsP2Conversion final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* mgr) override
    {
        const std::optional<Converted> converted = ConvertedDocument(mgr);
        if (!converted || converted->format >= kPasteboardBackgroundFormat)
            return;
        InterfacePtr<IWorkspaceNode> workspace = FindWorkspace(converted->document);
        InterfacePtr<IDocumentNode> document(converted->document);
        if (!workspace || !document)
            return;
        InterfacePtr<IPasteboardPrefs> prefs(workspace);
        // Only an unset background is filled in; a document that already names a colour keeps it.
        if (!prefs || prefs->GetBackgroundColor().GetUID() != kInvalidUID)
            return;
        InterfacePtr<IPasteboardPrefs> session = QuerySessionPreferences<IPasteboardPrefs>();
        InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
        InterfacePtr<ISwatchList> list(workspace);
        // A missing swatch list does not stop the repair: it makes the count 0, which no index can
        // pass, and so leads to the fallback swatch.
        if (!session || !swatches)
            return;
        const int32 index = swatches->FindSwatchIndex(session->GetBackgroundColor().GetUID(), nullptr);
        const int32 count = list ? list->CountSwatches() : 0;
        // With 30 swatches, a session index of 12 is used as it is, while -1 (not found) or 30
        // (one past the end) gives way to index 26.
        const UID color = swatches->GetSwatchByIndex(
            index >= 0 && index < count ? index : kFallbackBackgroundSwatchIndex, document.get());
        // When the lookup yields no swatch, the background stays unset rather than being stored as
        // an invalid UID.
        if (color != kInvalidUID)
            prefs->SetBackgroundColor(color);
    }
};

class DocPageSizePrefsPhase2Conversion final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* mgr) override
    {
        const std::optional<Converted> converted = ConvertedDocument(mgr);
        if (!converted)
            return;
        InterfacePtr<IDocumentNode> document(converted->document);
        InterfacePtr<ISpreadList> spreads(converted->document);
        IDataBase* db = converted->document.GetDataBase();
        if (!document || !spreads || !db)
            return;
        // An exact match, not a range: the records of this one format get a fixed width from
        // RewritePageSetup when they are rewritten, so the real width has to be taken from a page.
        if (converted->format == kPageWidthFromPageFormat)
            TakePageWidthFromFirstPage(converted->document, *spreads, db);
        if (converted->format < kPasteboardSpreadBoundsFormat)
            RecomputeSpreadBounds(converted->document, *spreads, db);
    }

private:
    /// Documents of that version kept a page width that their pages did not have.
    static void TakePageWidthFromFirstPage(const UIDRef& document, const ISpreadList& spreads, IDataBase* db)
    {
        InterfacePtr<IWorkspaceNode> workspace = FindWorkspace(document);
        InterfacePtr<IPageSetupPrefs> setup(workspace);
        // With no spread there is no page to measure, and the stored size is left as it is.
        if (!setup || spreads.CountSpreads() < 1)
            return;
        InterfacePtr<ISpread> spread(db, spreads.GetSpreadUIDAt(0));
        if (!spread)
            return;
        InterfacePtr<IGeometry> page(db, spread->GetPageUIDAt(0));
        if (!page)
            return;
        const VokRect r = page->GetStrokeBoundingBox();
        const VokPageSize old = setup->GetPageSize();
        const VokPoint dimensions = old.OutputDimensions();
        // Both sides must agree within the tolerance for the stored size to count as right; then
        // nothing is written and the preferences stay unchanged.
        if (std::abs(r.Width() - dimensions.x) < kRealTolerance
            && std::abs(r.Height() - dimensions.y) < kRealTolerance)
            return;
        // Only the width comes from the page. A stored size of 612 by 792 with a first page of 500
        // by 792 becomes 500 by 792, with both scales kept.
        setup->SetPageSize(
            VokPageSize(r.Width(), old.OutputHeight(), old.horizontalScale, old.verticalScale));
    }

    // Recalculates the stored bounds of the ordinary spreads and then of the master spreads, with
    // the same steps for both.
    static void RecomputeSpreadBounds(const UIDRef& document, const ISpreadList& spreads, IDataBase* db)
    {
        // The document's settings are read once for all the spreads.
        const PasteboardSettings settings = DocumentPasteboardSettings(db);
        // An object that lacks the spread or geometry interface is skipped alone; the loops below
        // go on with the next one.
        auto recompute = [db, &settings](UID uid) {
            InterfacePtr<ISpread> spread(db, uid);
            InterfacePtr<IGeometry> geometry(spread, IGeometry::kIID);
            if (!spread || !geometry)
                return;
            const VokRect r = CalcSpreadPasteboardBounds(spread.get(), nullptr, settings);
            // A geometry can take its box as path or as stroke bounds. The box is set only as the
            // kind that ResolvePreferredBounds answers for path bounds, so the other setter is not
            // called.
            switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
            case Geometry::BoundsKind::kPath:
                geometry->SetPathBoundingBox(r);
                break;
            case Geometry::BoundsKind::kStroke:
                geometry->SetStrokeBoundingBox(r);
                break;
            }
        };
        for (int32 i = 0; i < spreads.CountSpreads(); ++i)
            recompute(spreads.GetSpreadUIDAt(i));
        // Master spreads are kept in a list of their own, which the loop above does not reach. A
        // document without that list simply has none to recompute.
        if (InterfacePtr<IDocMasterSpreads> masters(document); masters)
            for (int32 i = 0; i < masters->CountMasterSpreads(); ++i)
                recompute(masters->GetMasterSpreadUIDAt(i));
    }
};

} // namespace

REGISTER_IMPLEMENTATION(SpreadViewPrefsPhase2Conversion, kSpreadViewPrefsPhase2ConversionImpl);
REGISTER_IMPLEMENTATION(PasteboardPrefsP2Conversion, kPasteboardPrefsP2ConversionImpl);
REGISTER_IMPLEMENTATION(DocPageSizePrefsPhase2Conversion, kDocPageSizePrefsPhase2ConversionImpl);
