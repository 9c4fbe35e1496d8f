#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/cmddata/IBaselineGridPrefsCmdData.h"
#include "module/interfaces/cmddata/IGridPrefsCmdData.h"
#include "module/interfaces/cmddata/ISnapToPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/PrefsScriptSupport.h"

namespace {

using namespace PrefsScript;

constexpr ScriptID kBaselineShown = FourCC("blsn");
constexpr ScriptID kBaselineIncrement = FourCC("bldv");
constexpr ScriptID kBaselineStart = FourCC("blst");
constexpr ScriptID kBaselineViewThreshold = FourCC("blvl");
constexpr ScriptID kBaselineRelativeTo = FourCC("grlo");
constexpr ScriptID kBaselineColor = FourCC("blcl");
constexpr ScriptID kGridShown = FourCC("gsho");
constexpr ScriptID kGridInBack = FourCC("GrDb");
constexpr ScriptID kHorizontalSpacing = FourCC("Hgdv");
constexpr ScriptID kVerticalSpacing = FourCC("Vgdv");
constexpr ScriptID kHorizontalSubdivisions = FourCC("Hgsd");
constexpr ScriptID kVerticalSubdivisions = FourCC("Vgsd");
constexpr ScriptID kGridColor = FourCC("grdc");
constexpr ScriptID kSnapToGrid = FourCC("grto");

constexpr ScriptID kRelativeToMargin = FourCC("ENgm");
constexpr ScriptID kRelativeToPage = FourCC("ENgt");

/// The current values of the baseline grid, of which a set changes one.
struct BaselineValues {
    bool16 shown;
    VokReal increment;
    VokReal start;
    VokReal viewThreshold;
    UID color;
    int32 relativeTo;
};

/// The current values of the document grid, of which a set changes one.
struct GridValues {
    bool16 shown;
    bool16 inBack;
    VokReal horizontalSpacing;
    VokReal verticalSpacing;
    int32 horizontalSubdivisions;
    int32 verticalSubdivisions;
    int32 colorIndex;
};

/// The baseline grid, the document grid and snapping to the grid, of a document or of the
/// application.
class GridPrefsScriptProvider final : public Provider {
public:
    explicit GridPrefsScriptProvider(Boss* boss)
        : Provider(boss, PrefsScriptCode::kGridPrefsType, PrefsScriptCode::kGridPrefsProperty)
    {
    }
    ~GridPrefsScriptProvider() override = default;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == kBaselineShown || property == kBaselineIncrement || property == kBaselineStart
            || property == kBaselineViewThreshold || property == kBaselineRelativeTo)
            return AccessBaseline(property, request, target);
        if (property == kBaselineColor)
            return AccessBaselineColor(request, target);
        if (property == kGridShown || property == kGridInBack || property == kHorizontalSpacing
            || property == kVerticalSpacing || property == kHorizontalSubdivisions
            || property == kVerticalSubdivisions)
            return AccessGrid(property, request, target);
        if (property == kGridColor)
            return AccessGridColor(request, target);
        if (property == kSnapToGrid)
            return AccessSnap(request, target);
        return PrefsScriptProvider::AccessProperty(property, request, target);
    }

private:
    static BaselineValues Current(const IBaselineGridPrefs& p)
    {
        return {p.GetShown(), p.GetIncrement(), p.GetStart(), p.GetViewThreshold(), p.GetColor().GetUID(),
            p.GetRelativeTo()};
    }
    static GridValues Current(const IGridPrefs& p)
    {
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(&p);
        return {p.GetShown(), p.GetInBack(), p.GetHorizontalSpacing(), p.GetVerticalSpacing(),
            p.GetHorizontalSubdivisions(), p.GetVerticalSubdivisions(),
            SwatchIndex(p.GetColor().GetUID(), document.get())};
    }

    static ErrorCode ProcessBaselineCmd(const IBaselineGridPrefs& prefs, const BaselineValues& v)
    {
        return RunOwnerCommand<IBaselineGridPrefsCmdData>(
            &prefs, kSetBaselineGridPrefsCmdBoss, [&](IBaselineGridPrefsCmdData& data, const UIDRef& owner) {
                data.Set(owner, v.shown, v.increment, v.start, v.viewThreshold, v.color);
                data.SetRelativeTo(v.relativeTo);
            });
    }

    // Every field of the data is filled, so that only the property's own one differs.
    static ErrorCode ProcessGridCmd(const IGridPrefs& prefs, const GridValues& v)
    {
        return RunOwnerCommand<IGridPrefsCmdData>(
            &prefs, kSetGridPrefsCmdBoss, [&](IGridPrefsCmdData& data, const UIDRef& owner) {
                data.Set(owner, v.shown, v.horizontalSpacing, v.horizontalSubdivisions, v.colorIndex);
                data.SetHorizontalSpacing(v.horizontalSpacing);
                data.SetVerticalSpacing(v.verticalSpacing);
                data.SetHorizontalSubdivisions(v.horizontalSubdivisions);
                data.SetVerticalSubdivisions(v.verticalSubdivisions);
                data.SetInBack(v.inBack);
            });
    }

    ErrorCode AccessBaseline(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IBaselineGridPrefs> prefs = Prefs<IBaselineGridPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        BaselineValues v = Current(*prefs);
        if (request->IsGetAccess()) {
            ScriptData value;
            if (property == kBaselineShown)
                value.SetBoolean(v.shown);
            else if (property == kBaselineIncrement)
                value.SetUnit(v.increment, context, target,
                    context.GetVersion() < ScriptInfo::kTov2ScriptVersion ? ScriptData::kHorizontalUnit
                                                                          : ScriptData::kVerticalUnit);
            else if (property == kBaselineStart)
                value.SetUnit(v.start, context, target, ScriptData::kHorizontalUnit);
            else if (property == kBaselineViewThreshold)
                value.SetVokReal(v.viewThreshold * 100.0);
            else
                value.SetEnumeration(
                    v.relativeTo == IBaselineGridPrefs::kTopMargin ? kRelativeToMargin : kRelativeToPage);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode ignored = kNoError;
        const ScriptData value = RequestValue(request, property, ignored);
        ErrorCode error = kNoError;
        if (property == kBaselineShown) {
            error = value.GetBoolean(v.shown);
        } else if (property == kBaselineIncrement) {
            error = value.GetUnit(v.increment, context, target, ScriptData::kVerticalUnit);
            if (error == kNoError && !ClampInto(v.increment, 1.0, 8640.0))
                return ReportBadValue(request, property, v.increment);
        } else if (property == kBaselineStart) {
            error = value.GetUnit(v.start, context, target, ScriptData::kHorizontalUnit);
            if (error == kNoError && !ClampInto(v.start, 0.0, 1000.0))
                return ReportBadValue(request, property, v.start);
        } else if (property == kBaselineViewThreshold) {
            VokReal percent = 0;
            error = value.GetVokReal(percent);
            if (error == kNoError && !ClampInto(percent, kMinViewThreshold, kMaxViewThreshold))
                return ReportBadValue(request, property, percent);
            v.viewThreshold = percent / 100.0;
        } else {
            ScriptID choice;
            error = value.GetEnumeration(choice);
            v.relativeTo = choice == kRelativeToMargin ? IBaselineGridPrefs::kTopMargin
                                                       : IBaselineGridPrefs::kTopOfPage;
        }
        if (error != kNoError)
            return error;
        return ProcessBaselineCmd(*prefs, v);
    }

    ErrorCode AccessBaselineColor(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IBaselineGridPrefs> prefs = Prefs<IBaselineGridPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
            return AnswerColor(request, target, kBaselineColor, kInvalidUID,
                SwatchIndex(prefs->GetColor().GetUID(), document.get()));
        }
        if (!request->IsSetAccess())
            return kNoError;
        return SetColor(request, target, kBaselineColor, [&](UID color) {
            BaselineValues v = Current(*prefs);
            v.color = color;
            return ProcessBaselineCmd(*prefs, v);
        });
    }

    ErrorCode AccessGrid(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IGridPrefs> prefs = Prefs<IGridPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        GridValues v = Current(*prefs);
        if (request->IsGetAccess()) {
            ScriptData value;
            if (property == kGridShown)
                value.SetBoolean(v.shown);
            else if (property == kGridInBack)
                value.SetBoolean(v.inBack);
            else if (property == kHorizontalSpacing)
                value.SetUnit(v.horizontalSpacing, context, target, ScriptData::kHorizontalUnit);
            else if (property == kVerticalSpacing)
                value.SetUnit(v.verticalSpacing, context, target, ScriptData::kVerticalUnit);
            else if (property == kHorizontalSubdivisions)
                value.SetInt32(v.horizontalSubdivisions);
            else
                value.SetInt32(v.verticalSubdivisions);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode ignored = kNoError;
        const ScriptData value = RequestValue(request, property, ignored);
        ErrorCode error = kNoError;
        if (property == kGridShown) {
            error = value.GetBoolean(v.shown);
        } else if (property == kGridInBack) {
            error = value.GetBoolean(v.inBack);
        } else if (property == kHorizontalSpacing || property == kVerticalSpacing) {
            const bool horizontal = property == kHorizontalSpacing;
            VokReal& spacing = horizontal ? v.horizontalSpacing : v.verticalSpacing;
            error = value.GetUnit(spacing, context, target,
                horizontal ? ScriptData::kHorizontalUnit : ScriptData::kVerticalUnit);
            if (error == kNoError && !ClampInto(spacing, 0.01, 1000.0))
                return ReportBadValue(request, property, spacing);
        } else {
            int32& count
                = property == kHorizontalSubdivisions ? v.horizontalSubdivisions : v.verticalSubdivisions;
            error = value.GetInt32(count);
            if (error == kNoError && (count < 1 || count > 1000))
                return ReportBadCount(request, property, count);
        }
        if (error != kNoError)
            return error;
        return ProcessGridCmd(*prefs, v);
    }

    ErrorCode AccessGridColor(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IGridPrefs> prefs = Prefs<IGridPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        if (request->IsGetAccess())
            return AnswerColor(request, target, kGridColor, kInvalidUID,
                SwatchIndex(prefs->GetColor().GetUID(), document.get()));
        if (!request->IsSetAccess())
            return kNoError;
        return SetColor(request, target, kGridColor, [&](UID color) {
            GridValues v = Current(*prefs);
            v.colorIndex = SwatchIndex(color, document.get());
            return ProcessGridCmd(*prefs, v);
        });
    }

    ErrorCode AccessSnap(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISnapToPrefs> prefs = Prefs<ISnapToPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        return AccessBoolean(request, target, kSnapToGrid, prefs->GetSnapToGrid(), [&](bool16 snap) {
            return RunOwnerCommand<ISnapToPrefsCmdData>(
                prefs.get(), kSetSnapToPrefsCmdBoss, [&](ISnapToPrefsCmdData& data, const UIDRef& owner) {
                    data.Set(owner, prefs->GetSnapToGuides(), snap, prefs->GetSnapZone());
                });
        });
    }
};

} // namespace

REGISTER_IMPLEMENTATION(GridPrefsScriptProvider, kGridPrefsScriptProviderImpl);
