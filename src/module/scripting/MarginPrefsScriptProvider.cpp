/*
 * Reads and sets margins and columns for scripts, on a page or in the defaults of a document or
 * the application. AccessProperty finds the accessor for a property and resolves the parent object
 * into a Level, which decides between page interfaces and preferences. Margins, direction and
 * positions go through cached members: ReadCurrentSettings loads them, an accessor changes one,
 * and an Apply method sends them on. For a request with several properties, loading happens in
 * PreAccessProperties and applying in PostAccessProperties; for a single property the accessor
 * does both itself. Column count and gutter bypass the cache and run their commands at once.
 */
#include "host/data/IBoolData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/IShuffleGateUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IColumnPrefsCmdData.h"
#include "module/interfaces/cmddata/IMarginPrefsCmdData.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/PrefsScriptSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace PrefsScript;
using namespace PrefsScriptCode;

constexpr ScriptID kColumnPositions = FourCC("cpos");
constexpr ScriptID kCustomColumns = FourCC("hccl");

constexpr ScriptID kApplicationType = FourCC("capp");

// Passed to the page getters when the value in effect is wanted. Where the code asks whether a
// page's own values already match, it passes kFalse instead.
constexpr bool16 kFollowMaster = kTrue;

/// Edges 0, w, w + g, 2w + g, ... n·w + (n − 1)·g, measured from the page's margin edge across
/// (direction 0) or down (1) the room inside its margins. No column is dropped for being narrow.
void ComputeEvenColumnEdges(
    const IGeometry* page, int32 count, const VokReal& gutter, bool16 direction, std::vector<VokReal>& edges)
{
    edges.clear();
    InterfacePtr<IMargins> margins(page, IMargins::kIID);
    VokRect m;
    if (margins)
        margins->GetMarginRectForSide(&m, kFollowMaster);
    const VokRect box = page ? page->GetStrokeBoundingBox() : VokRect{};
    const VokReal extent = direction ? box.Height() - (m.top + m.bottom) : box.Width() - (m.left + m.right);
    // With no columns the edges stay empty, and the division by count below is never reached with
    // zero.
    if (count < 1)
        return;
    // The gutters are taken off first and the rest is shared out. For an extent of 500, three
    // columns and a gutter of 10, the width is (500 - 20) / 3 = 160 and the edges become 0, 160,
    // 170, 330, 340, 500. A single column gives just 0 and the extent.
    const VokReal width = (extent - (count - 1) * gutter) / count;
    VokReal at = 0.0;
    edges.push_back(at);
    for (int32 i = 1; i < count; ++i) {
        at += width;
        edges.push_back(at);
        at += gutter;
        edges.push_back(at);
    }
    edges.push_back(at + width);
}

/// Whether two columns of the edge pairs differ in width; pairs of no width are not compared.
bool16 HasUnequalColumnWidths(const std::vector<VokReal>& edges)
{
    VokReal previous = 0.0;
    // Steps by pairs; the bound i + 1 keeps an odd last edge from being read as a column.
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
        const VokReal width = edges[i + 1] - edges[i];
        // A previous width of about zero skips the test, which is also how the first column passes
        // without a neighbour. Edges 0, 100, 110, 210 give widths 100 and 100 and end in kFalse;
        // 0, 100, 110, 230 give 100 and 120 and return kTrue.
        if (std::fabs(previous) > kRealTolerance && std::fabs(width - previous) >= kRealTolerance)
            return kTrue;
        previous = width;
    }
    return kFalse;
}

/// Where the margin object stands: under a page it serves the page's own margins and columns,
/// under a document or the application their defaults for new pages.
struct Level {
    // kNone means that no usable parent was found, and callers turn it into a failure. For kPage
    // the page pointer is set and for kDocument the document pointer is, because ResolveLevel
    // assigns the kind only after the interface was obtained.
    enum Kind { kNone, kPage, kDocument, kApplication } kind = kNone;
    InterfacePtr<IGeometry> page;
    InterfacePtr<IDocumentNode> document;

    // Every kind but kDocument ends in the session preferences, kPage and kNone included. Callers
    // therefore have to deal with those two before they ask for preferences, or a page setting
    // would be answered from the application defaults.
    template <class T> InterfacePtr<T> Prefs() const
    {
        return kind == kDocument ? QueryPreferences<T>(document.get()) : QuerySessionPreferences<T>();
    }
    // The document pointer is null at application level, so CommandTarget is then given null.
    UIDRef Target() const { return CommandTarget(document.get()); }
};

/// The margins and columns of a page, a document or the application. Margin, direction and
/// position sets of one request are gathered and applied once, margins first.
class MarginPrefsScriptProvider final : public Provider {
public:
    explicit MarginPrefsScriptProvider(Boss* boss)
        : Provider(boss, PrefsScriptCode::kMarginPrefsType, PrefsScriptCode::kMarginPrefsProperty)
    {
    }
    ~MarginPrefsScriptProvider() override = default;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        // The property is looked up before the level, so properties left to the base class do not
        // need a parent that is a page, document or application.
        const Accessor access = AccessorOf(property);
        if (!access)
            return PrefsScriptProvider::AccessProperty(property, request, target);
        const Level level = ResolveLevel(request, target);
        if (level.kind == Level::kNone)
            return kGenericFailure;
        return (this->*access)(property, level, request, target);
    }

    // Loads the cache before the accessors of a request with several properties run. Sides that
    // the request does not name then keep their current values when all four are applied together.
    ErrorCode PreAccessProperties(IScriptRequestData* request, IScript* target) override
    {
        return IsMultiProperty(request) ? ReadCurrentSettings(request, target) : kNoError;
    }

    // Only sets of several properties have anything gathered to apply. The steps run in a fixed
    // order, and the first error ends the method, so the later steps are not tried.
    ErrorCode PostAccessProperties(IScriptRequestData* request, IScript* target) override
    {
        if (!IsMultiProperty(request) || !request->IsSetAccess())
            return kNoError;
        if (ErrorCode error = ApplyMargins(request, target); error != kNoError)
            return error;
        // Needs the new margins in place, since on a page it lays the columns evenly into the room
        // inside them. It also brings a column count set earlier in the same request, laid out
        // with the old margins, into line with the new ones.
        if (ErrorCode error = ApplyColumnDirection(request, target); error != kNoError)
            return error;
        // Has to come last: the direction step writes even columns and would overwrite the
        // explicit positions.
        return fPositionsPending ? ApplyColumnPositions(request, target) : kNoError;
    }

private:
    static Level ResolveLevel(const IScriptRequestData* request, const IScript* target)
    {
        Level level;
        InterfacePtr<IScript> parent(
            static_cast<IScript*>(target->QueryParentObject(IScript::kIID, request->GetContext())));
        if (!parent)
            return level;
        // The type of the parent decides the level. A page or document that lacks the interface
        // needed leaves the kind at kNone, as does a parent of any other type.
        const ScriptID type = parent->GetObjectTypeID();
        if (type == PageScriptCode::kPageType) {
            level.page = InterfacePtr<IGeometry>(parent, IGeometry::kIID);
            if (level.page)
                level.kind = Level::kPage;
        } else if (type == PageScriptCode::kDocumentType) {
            level.document = InterfacePtr<IDocumentNode>(parent, IDocumentNode::kIID);
            if (level.document)
                level.kind = Level::kDocument;
        } else if (type == kApplicationType) {
            level.kind = Level::kApplication;
        }
        return level;
    }

    static ErrorCode ProcessColumnPrefsCmd(
        const UIDRef& target, int32 count, const VokReal& gutter, bool16 direction, int32 colorIndex)
    {
        // The direction flag becomes the constant of the preferences here; the page commands use
        // kColumnsDown and kColumnsAcross for the same flag.
        return RunPrefsCommand<IColumnPrefsCmdData>(kSetColumnPrefsCmdBoss, [&](IColumnPrefsCmdData& data) {
            data.Set(target, count, gutter, direction ? IColumnPrefs::kVertical : IColumnPrefs::kHorizontal,
                colorIndex, kBool16Unchanged);
        });
    }

    /// The level's column preferences sent back with the changes given.
    static ErrorCode ProcessLevelColumns(
        const Level& level, const IColumnPrefs& prefs, int32 count, const VokReal& gutter, bool16 direction)
    {
        // No change, no step.
        if (count == prefs.GetColumnCount() && std::abs(gutter - prefs.GetGutter()) <= kRealTolerance
            && (direction ? IColumnPrefs::kVertical : IColumnPrefs::kHorizontal) == prefs.GetDirection())
            return kNoError;
        // The stored colour is a UID while the command wants a swatch index, so it is converted
        // with the level's document; there is none for the application.
        return ProcessColumnPrefsCmd(level.Target(), count, gutter, direction,
            SwatchIndex(prefs.GetColor().GetUID(), level.document.get()));
    }

    static ErrorCode ProcessPageColumnsCmd(
        const IGeometry* page, const std::vector<VokReal>& edges, bool16 direction, bool16 custom)
    {
        // A page whose own columns are these already changes nothing: no step.
        InterfacePtr<IColumns> own(page, IColumns::kIID);
        // Only the page's own values are compared, hence kFalse. A page that does not override its
        // master goes on to the command even when the edges are equal. Both flags are reduced to a
        // plain true or false first, so the comparison does not depend on which nonzero value a
        // bool16 holds.
        if (own && own->GetOverridesMaster()
            && (own->GetColumnDirection(kFalse) == kColumnsDown) == (direction != kFalse)
            && !own->HasCustomColumns(kFalse) == !custom) {
            std::vector<VokReal> now;
            own->GetColumnEdges(now, kFalse);
            // The sizes are compared first because std::equal, given only the start of the second
            // range, would read past the end of a shorter one. Edges match when each pair lies
            // within the tolerance.
            if (now.size() == edges.size()
                && std::equal(now.begin(), now.end(), edges.begin(),
                    [](VokReal a, VokReal b) { return std::abs(a - b) <= kRealTolerance; }))
                return kNoError;
        }
        return RunWithPage<IPageColumnsCmdData>(kSetPageColumnsCmdBoss, page, [&](IPageColumnsCmdData& data) {
            data.Set(edges, direction ? kColumnsDown : kColumnsAcross, kTrue, custom);
        });
    }

    // Lays out count equal columns in the room the page's margins leave at the time of the call,
    // so margins changed in the same request must be applied before. Equal columns are passed on
    // as not custom.
    static ErrorCode ProcessEvenPageColumnsCmd(
        const IGeometry* page, int32 count, const VokReal& gutter, bool16 direction)
    {
        std::vector<VokReal> edges;
        ComputeEvenColumnEdges(page, count, gutter, direction, edges);
        return ProcessPageColumnsCmd(page, edges, direction, kFalse);
    }

    // Creates the command cls, lets fill write its data, puts the page in the item list and
    // processes it. If the command or its data interface of type Data is not available, the result
    // is kGenericFailure and fill is not called.
    template <class Data, class Fill>
    static ErrorCode RunWithPage(ClassID cls, const IGeometry* page, Fill&& fill)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        Data* data = cmd ? CmdUtils::DataOf<Data>(cmd.get()) : nullptr;
        if (!data)
            return kGenericFailure;
        fill(*data);
        cmd->SetItemList(UIDList(::GetUIDRef(page)));
        return CmdUtils::ProcessCommand(cmd.get());
    }

    /// The cache starts from the level's margins and direction, with no positions pending.
    ErrorCode ReadCurrentSettings(const IScriptRequestData* request, const IScript* target)
    {
        // What an earlier request left behind is dropped before the level is looked up, so even a
        // failed load leaves no positions pending. AccessColumnPositions appends to fPositions and
        // relies on this clearing.
        fDirection = kFalse;
        fPositions.clear();
        fPositionsPending = kFalse;
        const Level level = ResolveLevel(request, target);
        if (level.kind == Level::kNone)
            return kGenericFailure;
        if (level.kind == Level::kPage) {
            InterfacePtr<IMargins> margins(level.page, IMargins::kIID);
            InterfacePtr<IColumns> columns(level.page, IColumns::kIID);
            // Both interfaces are checked before either is used, so margins are not loaded without
            // a direction to go with them.
            if (!margins || !columns)
                return kGenericFailure;
            margins->GetMarginValues(
                &fMargins.left, &fMargins.top, &fMargins.right, &fMargins.bottom, kFollowMaster);
            // Pages and preferences name the direction with different constants. Both are reduced
            // to one flag here, kTrue for columns that run down.
            fDirection = columns->GetColumnDirection(kFollowMaster) == kColumnsDown ? kTrue : kFalse;
            return kNoError;
        }
        InterfacePtr<IMarginPrefs> margins = level.Prefs<IMarginPrefs>();
        InterfacePtr<IColumnPrefs> columns = level.Prefs<IColumnPrefs>();
        if (!margins || !columns)
            return kGenericFailure;
        margins->GetMargins(&fMargins.left, &fMargins.top, &fMargins.right, &fMargins.bottom);
        fDirection = columns->GetDirection() == IColumnPrefs::kVertical ? kTrue : kFalse;
        return kNoError;
    }

    ErrorCode ApplyMargins(const IScriptRequestData* request, const IScript* target)
    {
        const Level level = ResolveLevel(request, target);
        if (level.kind == Level::kNone)
            return kGenericFailure;
        // Tested before the rounding below, so a truly negative side is an error and is not
        // quietly turned into zero.
        if (fMargins.left < -kRealTolerance || fMargins.top < -kRealTolerance
            || fMargins.right < -kRealTolerance || fMargins.bottom < -kRealTolerance)
            return kScriptBadValueError;
        // A side a rounding error below zero is zero: a negative margin is never stored.
        VokRect m = fMargins;
        for (VokReal* side : {&m.left, &m.top, &m.right, &m.bottom})
            *side = std::max(*side, VokReal(0));
        // The margins must leave a page of the level's own size at least a point of height.
        VokReal height = 0;
        if (level.kind == Level::kPage) {
            height = level.page->GetStrokeBoundingBox().Height();
        } else {
            InterfacePtr<IPageSetupPrefs> setup = level.Prefs<IPageSetupPrefs>();
            if (!setup)
                return kGenericFailure;
            // Defaults have no page to measure, so the page size in the setup preferences of the
            // same level stands in for it.
            height = setup->GetPageSize().OutputHeight();
        }
        // With a height of 100, a top of 60 and a bottom of 50 already take 110, and the set is
        // refused before any command runs.
        if (m.top + m.bottom + kMinSpaceInsideMargins > height + kRealTolerance)
            return kScriptBadValueError;
        if (level.kind == Level::kPage) {
            // A page whose own margins are these already changes nothing: no step.
            InterfacePtr<IMargins> own(level.page, IMargins::kIID);
            // Margins that come from the master do not count as the page's own: such a page still
            // gets the command, even if the sides are equal.
            if (own && own->GetOverridesMaster()) {
                VokRect now;
                own->GetMarginValues(&now.left, &now.top, &now.right, &now.bottom, kFalse);
                if (now == m)
                    return kNoError;
            }
            return RunWithPage<IPageMarginsCmdData>(kSetPageMarginsCmdBoss, level.page.get(),
                [&](IPageMarginsCmdData& data) { data.Set(m.left, m.top, m.right, m.bottom, kTrue); });
        }
        // Without current preferences there is nothing to compare with, and the command is run
        // regardless.
        if (InterfacePtr<IMarginPrefs> current = level.Prefs<IMarginPrefs>()) {
            VokRect now;
            current->GetMargins(&now.left, &now.top, &now.right, &now.bottom);
            if (now == m)
                return kNoError;
        }
        return RunPrefsCommand<IMarginPrefsCmdData>(kSetMarginPrefsCmdBoss, [&](IMarginPrefsCmdData& data) {
            data.Set(level.Target(), m.left, m.top, m.right, m.bottom, -1);
        });
    }

    /// The columns that a column setting reads and sets: the page's own under a page, else
    /// the level's preferences.
    struct ColumnSource {
        InterfacePtr<IColumns> page;
        InterfacePtr<IColumnPrefs> prefs;
        // False when neither pointer is set; callers test this once and may then take prefs as
        // present whenever page is not.
        explicit operator bool() const { return page || prefs; }
    };
    static ColumnSource ColumnsOf(const Level& level)
    {
        // Needed because Level::Prefs would hand out the session preferences for kNone as well.
        if (level.kind == Level::kNone)
            return {};
        // Under a page, prefs is left empty on purpose: a page without IColumns then makes the
        // source test false and does not fall back to the application's defaults.
        return {InterfacePtr<IColumns>(level.page, IColumns::kIID),
            level.kind == Level::kPage ? InterfacePtr<IColumnPrefs>() : level.Prefs<IColumnPrefs>()};
    }

    // Takes the direction from the cache, so ReadCurrentSettings must have run. Count and gutter
    // are read afresh, which lets values set earlier in the same request through their own
    // commands take part.
    ErrorCode ApplyColumnDirection(const IScriptRequestData* request, const IScript* target)
    {
        const Level level = ResolveLevel(request, target);
        const ColumnSource columns = ColumnsOf(level);
        if (!columns)
            return kGenericFailure;
        // On a page the columns are laid out evenly again, because edges measured across the page
        // mean nothing once the columns run down it.
        if (columns.page)
            return ProcessEvenPageColumnsCmd(level.page.get(), columns.page->CountColumns(kFollowMaster),
                columns.page->GetGutterWidth(kFollowMaster), fDirection);
        return ProcessLevelColumns(
            level, *columns.prefs, columns.prefs->GetColumnCount(), columns.prefs->GetGutter(), fDirection);
    }

    ErrorCode ApplyColumnPositions(const IScriptRequestData* request, const IScript* target)
    {
        const Level level = ResolveLevel(request, target);
        const ColumnSource columns = ColumnsOf(level);
        if (!columns)
            return kGenericFailure;
        // The direction is read from the page and not from the cache, as the direction step has
        // been applied by then in a request with several properties. Unequal widths mark the
        // columns as custom: 0, 100, 110, 210 are passed as ordinary columns, 0, 100, 110, 230 as
        // custom ones.
        if (columns.page)
            return ProcessPageColumnsCmd(level.page.get(), fPositions,
                columns.page->GetColumnDirection(kFollowMaster) == kColumnsDown ? kTrue : kFalse,
                HasUnequalColumnWidths(fPositions));
        // Positions exist on pages only; the preferences keep their values.
        return ProcessLevelColumns(level, *columns.prefs, columns.prefs->GetColumnCount(),
            columns.prefs->GetGutter(),
            columns.prefs->GetDirection() == IColumnPrefs::kVertical ? kTrue : kFalse);
    }

    // Properties.

    using Accessor
        = ErrorCode (MarginPrefsScriptProvider::*)(ScriptID, const Level&, IScriptRequestData*, IScript*);

    /// The accessor of a margin or column property; nullptr for the base's.
    static Accessor AccessorOf(ScriptID property)
    {
        // The four sides share one accessor, which uses the property to choose the unit and the
        // side.
        if (property == kMarginTop || property == kMarginBottom || property == kMarginLeft
            || property == kMarginRight)
            return &MarginPrefsScriptProvider::AccessMargin;
        if (property == kColumnCount)
            return &MarginPrefsScriptProvider::AccessColumnCount;
        if (property == kColumnGutter)
            return &MarginPrefsScriptProvider::AccessColumnGutter;
        if (property == kColumnDirection)
            return &MarginPrefsScriptProvider::AccessColumnDirection;
        if (property == kColumnPositions)
            return &MarginPrefsScriptProvider::AccessColumnPositions;
        if (property == kCustomColumns)
            return &MarginPrefsScriptProvider::AccessCustomColumns;
        return nullptr;
    }

    ErrorCode AccessMargin(
        ScriptID property, const Level& level, IScriptRequestData* request, IScript* target)
    {
        const ScriptInfo::RequestContext& context = request->GetContext();
        // Top and bottom are measured in the vertical unit, left and right in the horizontal one;
        // the same choice serves read and set, so a value read can be set back.
        const ScriptData::UnitType unit = property == kMarginTop || property == kMarginBottom
            ? ScriptData::kVerticalUnit
            : ScriptData::kHorizontalUnit;
        if (request->IsGetAccess()) {
            VokRect m;
            if (level.kind == Level::kPage) {
                InterfacePtr<IMargins> margins(level.page, IMargins::kIID);
                if (!margins)
                    return kGenericFailure;
                margins->GetMarginValues(&m.left, &m.top, &m.right, &m.bottom, kFollowMaster);
            } else {
                InterfacePtr<IMarginPrefs> margins = level.Prefs<IMarginPrefs>();
                if (!margins)
                    return kGenericFailure;
                margins->GetMargins(&m.left, &m.top, &m.right, &m.bottom);
            }
            ScriptData value;
            value.SetUnit(Side(m, property), context, target, unit);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        // The value is converted before the cache is touched, so a value that cannot be read
        // leaves the gathered margins as they were.
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, property, error);
        VokReal side = 0;
        if (error == kNoError)
            error = value.GetUnit(side, context, target, unit);
        if (error != kNoError)
            return error;
        const bool gathered = IsMultiProperty(request);
        // A single set loads the cache itself, and must do so before the side is stored, since
        // loading overwrites all four sides.
        if (!gathered)
            if (ErrorCode e = ReadCurrentSettings(request, target); e != kNoError)
                return e;
        Side(fMargins, property) = side;
        // In a request with several properties the side waits in the cache for
        // PostAccessProperties, so that the margins are checked together. Otherwise a large top
        // could be refused although the same request also makes the bottom smaller.
        return gathered ? kNoError : ApplyMargins(request, target);
    }

    // Returns a reference, so the same lookup serves to read a side and to assign one. Whatever is
    // not top, bottom or left counts as right, so a new property routed to AccessMargin needs its
    // own case here.
    static VokReal& Side(VokRect& m, ScriptID property)
    {
        return property == kMarginTop   ? m.top
            : property == kMarginBottom ? m.bottom
            : property == kMarginLeft   ? m.left
                                        : m.right;
    }

    // The count is not gathered: its command runs at once even among several properties. The
    // direction step at the end then reads the new count from the page or the preferences.
    ErrorCode AccessColumnCount(ScriptID, const Level& level, IScriptRequestData* request, IScript* target)
    {
        const ColumnSource columns = ColumnsOf(level);
        if (!columns)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetInt32(
                columns.page ? columns.page->CountColumns(kFollowMaster) : columns.prefs->GetColumnCount());
            Answer(request, target, kColumnCount, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kColumnCount, error);
        int32 count = 0;
        if (error == kNoError)
            error = value.GetInt32(count);
        if (error != kNoError)
            return error;
        // Zero and negative counts are refused here, as are counts above kMaxColumnCount, and the
        // offending number is reported.
        if (count < 1 || count > kMaxColumnCount)
            return ReportBadCount(request, kColumnCount, count);
        // Gutter and direction stay as they are in effect, and the columns are laid out evenly for
        // the new count.
        if (columns.page)
            return ProcessEvenPageColumnsCmd(level.page.get(), count,
                columns.page->GetGutterWidth(kFollowMaster),
                columns.page->GetColumnDirection(kFollowMaster) == kColumnsDown ? kTrue : kFalse);
        return ProcessLevelColumns(level, *columns.prefs, count, columns.prefs->GetGutter(),
            columns.prefs->GetDirection() == IColumnPrefs::kVertical ? kTrue : kFalse);
    }

    ErrorCode AccessColumnGutter(ScriptID, const Level& level, IScriptRequestData* request, IScript* target)
    {
        const ColumnSource columns = ColumnsOf(level);
        if (!columns)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetUnit(
                columns.page ? columns.page->GetGutterWidth(kFollowMaster) : columns.prefs->GetGutter(),
                context, target, ScriptData::kHorizontalUnit);
            Answer(request, target, kColumnGutter, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ErrorCode ignored = kNoError;
        VokReal gutter = 0;
        if (ErrorCode error = RequestValue(request, kColumnGutter, ignored)
                                  .GetUnit(gutter, context, target, ScriptData::kHorizontalUnit);
            error != kNoError)
            return error;
        // A gutter that does not fit the range from zero to kMaxColumnGutter is reported, and no
        // command is run.
        if (!ClampInto(gutter, 0.0, kMaxColumnGutter))
            return ReportBadValue(request, kColumnGutter, gutter);
        if (columns.prefs)
            return ProcessLevelColumns(level, *columns.prefs, columns.prefs->GetColumnCount(), gutter,
                columns.prefs->GetDirection() == IColumnPrefs::kVertical ? kTrue : kFalse);
        // Only a gutter on columns that are the page's own can be skipped as unchanged; a page
        // that follows its master goes on, as the second command below still has to run.
        if (columns.page->GetOverridesMaster()
            && std::abs(columns.page->GetGutterWidth(kFalse) - gutter) <= kRealTolerance)
            return kNoError;
        // The gutter, then the page's columns made its own, as one sequence.
        return ScriptSupport::InSequence([&]() -> ErrorCode {
            // An error here returns before the second command, so the columns are not marked as
            // the page's own for a gutter that was not set.
            if (ErrorCode error = RunWithPage<IColumnGutterCmdData>(kSetColumnGutterCmdBoss, level.page.get(),
                    [&](IColumnGutterCmdData& data) { data.Set(gutter); });
                error != kNoError)
                return error;
            return RunWithPage<IBoolData>(
                kSetPageColumnsValidCmdBoss, level.page.get(), [](IBoolData& data) { data.Set(kTrue); });
        });
    }

    ErrorCode AccessColumnDirection(
        ScriptID, const Level& level, IScriptRequestData* request, IScript* target)
    {
        if (request->IsGetAccess()) {
            int32 direction = 0;
            if (level.kind == Level::kPage) {
                InterfacePtr<IColumns> columns(level.page, IColumns::kIID);
                if (!columns)
                    return kGenericFailure;
                direction = columns->GetColumnDirection(kFollowMaster);
            } else {
                InterfacePtr<IColumnPrefs> columns = level.Prefs<IColumnPrefs>();
                if (!columns)
                    return kGenericFailure;
                direction = columns->GetDirection();
            }
            ScriptData value;
            // Page and preferences both deliver the direction as a number, and 1 is answered as
            // vertical whichever of them it came from.
            value.SetEnumeration(direction == 1 ? kVertical : kHorizontal);
            Answer(request, target, kColumnDirection, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ErrorCode ignored = kNoError;
        ScriptID choice;
        if (ErrorCode error = RequestValue(request, kColumnDirection, ignored).GetEnumeration(choice);
            error != kNoError)
            return error;
        const bool gathered = IsMultiProperty(request);
        // For a single set the cache is loaded before the choice is stored, as loading resets
        // fDirection.
        if (!gathered)
            if (ErrorCode e = ReadCurrentSettings(request, target); e != kNoError)
                return e;
        // A choice that is neither of the two leaves the direction as it was loaded.
        if (choice == kHorizontal)
            fDirection = kFalse;
        else if (choice == kVertical)
            fDirection = kTrue;
        return gathered ? kNoError : ApplyColumnDirection(request, target);
    }

    ErrorCode AccessColumnPositions(
        ScriptID, const Level& level, IScriptRequestData* request, IScript* target)
    {
        const ScriptInfo::RequestContext& context = request->GetContext();
        const bool multi = IsMultiProperty(request);
        // Edges are plain numbers for scripts before measures were given, as read and as set.
        const bool plainReals = context.GetVersion() < ScriptInfo::kTov3ScriptVersion
            || (context.GetVersion() == ScriptInfo::kTov3ScriptVersion && multi);
        if (request->IsGetAccess()) {
            // Defaults hold a count and a gutter but no edges, so positions can be read on pages
            // only.
            if (level.kind != Level::kPage)
                return kScriptInapplicablePropertyError;
            InterfacePtr<IColumns> columns(level.page, IColumns::kIID);
            if (!columns)
                return kGenericFailure;
            std::vector<VokReal> edges;
            columns->GetColumnEdges(edges, kFollowMaster);
            ScriptData::List list(edges.size());
            for (std::size_t i = 0; i < edges.size(); ++i)
                if (plainReals)
                    list[i].SetVokReal(edges[i]);
                else
                    list[i].SetUnit(edges[i], context, target, ScriptData::kHorizontalUnit);
            ScriptData value;
            value.SetList(std::move(list));
            Answer(request, target, kColumnPositions, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, kColumnPositions, error);
        ScriptData::List list;
        if (error == kNoError)
            error = value.GetList(list);
        if (error != kNoError)
            return error;
        InterfacePtr<IShuffleGateUtils> gate = QueryUtils<IShuffleGateUtils>();
        // A set of several properties takes its version from the gate, and without a gate the
        // edges are read as measures. A single set goes by the context's version alone. As on
        // reading, kTov3ScriptVersion itself counts as plain only among several properties.
        const bool plainSet = multi
            ? gate && gate->GetFormatVersion(context) <= ScriptInfo::kTov3ScriptVersion
            : context.GetVersion() < ScriptInfo::kTov3ScriptVersion;
        std::vector<VokReal> edges;
        edges.reserve(list.size());
        for (const ScriptData& item : list) {
            VokReal edge = 0;
            // One item that cannot be converted fails the whole set; the edges are still in a
            // local list, so the cache is unchanged.
            if (ErrorCode e = item.GetUnit(edge, context, target, ScriptData::kHorizontalUnit, plainSet);
                e != kNoError)
                return e;
            edges.push_back(edge);
        }
        // Two edges a column, in order: anything else would leave columns the page cannot draw.
        if (edges.empty() || edges.size() % 2 != 0)
            return ReportParameter(request, kColumnPositions, kScriptBadParameterError);
        // As many columns as column_count takes.
        if (edges.size() / 2 > std::size_t(kMaxColumnCount))
            return ReportBadValue(request, kColumnPositions, VokReal(edges.size() / 2));
        // Equal neighbours are allowed, so 0, 100, 100, 200 passes as two columns with no gutter.
        // In 0, 100, 90, 200 the third edge lies before the second, and 90 is reported.
        for (std::size_t i = 1; i < edges.size(); ++i)
            if (edges[i] < edges[i - 1])
                return ReportBadValue(request, kColumnPositions, edges[i]);
        // Loading clears fPositions, so for a single set it must come before the edges are added;
        // done afterwards, it would discard them.
        if (!multi)
            if (ErrorCode e = ReadCurrentSettings(request, target); e != kNoError)
                return e;
        fPositions.insert(fPositions.end(), edges.begin(), edges.end());
        // Tells PostAccessProperties that there are positions to apply. ReadCurrentSettings is the
        // only place that lowers the flag again.
        fPositionsPending = kTrue;
        return multi ? kNoError : ApplyColumnPositions(request, target);
    }

    ErrorCode AccessCustomColumns(ScriptID, const Level& level, IScriptRequestData* request, IScript* target)
    {
        // The value follows from the widths of the columns and cannot be set itself. The test
        // stands before the page test, so a set on a document or the application is also reported
        // as read only.
        if (request->IsSetAccess())
            return ReportReadOnly(request, kCustomColumns);
        if (!request->IsGetAccess())
            return kGenericFailure;
        if (level.kind != Level::kPage)
            return kScriptInapplicablePropertyError;
        InterfacePtr<IColumns> columns(level.page, IColumns::kIID);
        if (!columns)
            return kGenericFailure;
        ScriptData value;
        value.SetBoolean(columns->HasCustomColumns(kFollowMaster));
        Answer(request, target, kCustomColumns, value);
        return kNoError;
    }

    // Four distances from the page's sides, not the corners of a rectangle. They are meaningful
    // only after ReadCurrentSettings has succeeded for the current request.
    VokRect fMargins{};
    // kTrue for columns that run down, kFalse for columns across, at every level.
    bool16 fDirection = kFalse;
    // Flat pairs of start and end for each column, in ascending order, as checked before they are
    // added.
    std::vector<VokReal> fPositions;
    bool16 fPositionsPending = kFalse;
};

} // namespace

REGISTER_IMPLEMENTATION(MarginPrefsScriptProvider, kMarginPrefsScriptProviderImpl);
