/*
 * Turns script gets and sets of view settings into reads of preference interfaces and into
 * commands. AccessProperty picks a helper by property ID; the helper fetches its preferences for
 * the request's target, answers a get from them, and checks a set before a command makes the
 * change. Units, increments, key step and points per inch travel in one command of ten fields, run
 * by WriteView, so each helper must also decide what to send for the fields it isn't changing. The
 * index from UnitIndex ties a unit's property to its getter, its slot in the units array and its
 * capability bit.
 */
#include "host/locale/WLocaleSetting.h"
#include "host/om/Boss.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/session/ISession.h"
#include "host/views/IRulerPrefs.h"
#include "host/views/IViewPrefs.h"
#include "module/interfaces/IFrameEdgePrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/cmddata/IFrameEdgePrefsCmdData.h"
#include "module/interfaces/cmddata/ISnapToPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/PrefsScriptSupport.h"

#include <array>
#include <cmath>

namespace {

using namespace PrefsScript;

constexpr ScriptID kHorizontalUnit = FourCC("hunt");
constexpr ScriptID kVerticalUnit = FourCC("vunt");
constexpr ScriptID kTypeUnit = FourCC("tunt");
constexpr ScriptID kTextSizeUnit = FourCC("tsnt");
constexpr ScriptID kPrintUnit = FourCC("pdnt");
constexpr ScriptID kStrokeUnit = FourCC("sunt");
constexpr ScriptID kLineUnit = FourCC("lunt");
constexpr ScriptID kHorizontalIncrement = FourCC("hrcp");
constexpr ScriptID kVerticalIncrement = FourCC("vecp");
constexpr ScriptID kKeyIncrement = FourCC("keyn");
constexpr ScriptID kPointsPerInch = FourCC("ptin");
constexpr ScriptID kRulerOrigin = FourCC("RCtp");
constexpr ScriptID kRulersShown = FourCC("srul");
constexpr ScriptID kFrameEdgesShown = FourCC("sfre");
constexpr ScriptID kSnapZone = FourCC("sntz");

// The place in this array is the ruler mode: mode 1 is answered as RCPo, and a script sending RCPo
// sets mode 1. Reordering the entries would change the mode a script sets.
constexpr std::array kOrigins{FourCC("RCSo"), FourCC("RCPo"), FourCC("RCSp")};

// Sent in place of a real field that a request doesn't change. It lies below the ranges accepted
// here, so no valid value collides with it.
constexpr VokReal kUnchangedReal = -1.0;
constexpr VokReal kMinCustomIncrement = 4.0;
constexpr VokReal kMaxCustomIncrement = 256.0;

/// The six units of the view preferences, in the order of the view command.
int32 UnitIndex(ScriptID property)
{
    if (property == kHorizontalUnit)
        return 0;
    if (property == kVerticalUnit)
        return 1;
    if (property == kTypeUnit)
        return 2;
    if (property == kTextSizeUnit)
        return 3;
    if (property == kPrintUnit)
        return 4;
    // Both IDs share slot 5, so reading or setting either one reaches the same stored unit.
    if (property == kStrokeUnit || property == kLineUnit)
        return 5;
    // AccessProperty takes the negative result to mean that the property is no unit, and goes on
    // to its other tests.
    return -1;
}

/// The unit of the view preferences at that place of the view command.
ClassID UnitAt(const ILayoutViewPrefs& prefs, int32 index)
{
    // The cases must follow UnitIndex and the argument order in WriteView; a mismatch would read
    // one unit and write another. Index 5 lands in the default case.
    switch (index) {
    case 0:
        return prefs.GetHorizontalUnit();
    case 1:
        return prefs.GetVerticalUnit();
    case 2:
        return prefs.GetTuntUnit();
    case 3:
        return prefs.GetTsntUnit();
    case 4:
        return prefs.GetPdntUnit();
    default:
        return prefs.GetSuntUnit();
    }
}

/// Locales in which a document's view settings also become the application's.
bool IsSharedViewLocale()
{
    const uint8 variant = WLocaleSetting::GetLocale().variant;
    return variant == kVariantNone || variant == kVariantWithoutMediaSizes;
}

bool IsOldScript(const IScriptRequestData* request)
{
    // A script of exactly kTov2ScriptVersion already counts as new. Only older ones may read or
    // set a custom ruler unit as a plain number.
    return request->GetContext().GetVersion() < ScriptInfo::kTov2ScriptVersion;
}

/// The units, increments, key step and points per inch of views, the rulers, frame edges and
/// the snap zone, of a document or of the application.
class ViewPrefsScriptProvider final : public Provider {
public:
    explicit ViewPrefsScriptProvider(Boss* boss)
        : Provider(boss, PrefsScriptCode::kViewPrefsType, PrefsScriptCode::kViewPrefsProperty)
    {
    }
    ~ViewPrefsScriptProvider() override = default;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (UnitIndex(property) >= 0)
            return AccessUnit(property, request, target);
        if (property == kHorizontalIncrement || property == kVerticalIncrement)
            return AccessCustomIncrement(property, request, target);
        if (property == kKeyIncrement || property == kPointsPerInch)
            return AccessViewReal(property, request, target);
        if (property == kRulerOrigin)
            return AccessRulerOrigin(request, target);
        if (property == kRulersShown)
            return AccessRulersShown(request, target);
        if (property == kFrameEdgesShown)
            return AccessFrameEdges(request, target);
        if (property == kSnapZone)
            return AccessSnapZone(request, target);
        return PrefsScriptProvider::AccessProperty(property, request, target);
    }

private:
    /// The view command with the fields given, for the application or the document; in the
    /// locales that share them a document's single set also becomes the application's.
    static ErrorCode WriteView(const IScriptRequestData* request, const IDocumentNode* document,
        const std::array<ClassID, 6>& units, VokReal horizontalIncrement, VokReal verticalIncrement,
        VokReal keyIncrement, VokReal pointsPerInch)
    {
        auto process = [&](const UIDRef& target) {
            return RunPrefsCommand<IViewPrefsCmdData>(kSetViewPrefsCmdBoss, [&](IViewPrefsCmdData& data) {
                data.Set(target, units[0], units[1], units[2], units[3], units[4], units[5],
                    horizontalIncrement, verticalIncrement, keyIncrement, pointsPerInch);
            });
        };
        // Without a document, or in a locale that doesn't share the settings, one command is
        // enough.
        if (!IsSharedViewLocale() || !document)
            return process(CommandTarget(document));
        // The document goes first: if its command fails, the application's settings stay
        // untouched.
        if (ErrorCode error = process(CommandTarget(document)); error != kNoError)
            return error;
        if (IsMultiProperty(request))
            return kNoError;
        return process(UIDRef{});
    }

    // The slots follow UnitIndex, so slot 0 is the horizontal unit and slot 5 the one behind sunt
    // and lunt. Callers use this to re-send units they don't change.
    static std::array<ClassID, 6> CurrentUnits(const ILayoutViewPrefs& p)
    {
        return {p.GetHorizontalUnit(), p.GetVerticalUnit(), p.GetTuntUnit(), p.GetTsntUnit(), p.GetPdntUnit(),
            p.GetSuntUnit()};
    }

    // A get looks up the stored unit class in the measurement list and answers with that unit's
    // script ID. A set goes the other way, from script ID to unit object to class, and checks that
    // the unit may fill this place before WriteView sends it.
    ErrorCode AccessUnit(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IMeasurementSystemList> list(session, IMeasurementSystemList::kIID);
        InterfacePtr<ILayoutViewPrefs> prefs = Prefs<ILayoutViewPrefs>(request, target);
        if (!list || !prefs)
            return kScriptMissingObjectError;
        const int32 index = UnitIndex(property);
        const bool ruler = index <= 1;
        VokReal horizontalIncrement = prefs->GetHorizontalCustomIncrement();
        VokReal verticalIncrement = prefs->GetVerticalCustomIncrement();
        // The reference picks the increment a later assignment changes, while both locals go to
        // WriteView. For indexes 2 to 5 it is bound to the vertical one but stays unused, as a
        // custom unit is refused there.
        VokReal& increment = index == 0 ? horizontalIncrement : verticalIncrement;
        const bool old = IsOldScript(request);
        if (request->IsGetAccess()) {
            const ClassID unit = UnitAt(*prefs, index);
            ScriptData value;
            // Old scripts know the custom ruler unit by its increment alone.
            if (old && ruler && unit == kCustomRulerUnitBoss) {
                // A stored increment of -1, within the tolerance, is the unchanged marker and no
                // size to report, so the get fails.
                if (std::fabs(increment - kUnchangedReal) <= kRealTolerance)
                    return kGenericFailure;
                value.SetVokReal(increment);
            } else {
                InterfacePtr<IUnitOfMeasure> object(list->QueryUnitAt(list->GetIndexOfUnit(unit)));
                if (!object)
                    return kGenericFailure;
                value.SetEnumeration(object->GetScriptID(request->GetContext()));
            }
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode ignored = kNoError;
        const ScriptData value = RequestValue(request, property, ignored);
        ScriptID wanted = kInvalidScriptID;
        InterfacePtr<IUnitOfMeasure> unit;
        VokReal number = kUnchangedReal;
        // An enumeration is tried first. Only old scripts may send a number instead, and it
        // selects the custom ruler unit: 12 for hunt means a custom horizontal unit with an
        // increment of 12.
        if (value.GetEnumeration(wanted) != kNoError) {
            if (!old || value.GetVokReal(number) != kNoError)
                return ReportParameter(request, property, kScriptBadParameterError);
            if (!ClampInto(number, kMinCustomIncrement, kMaxCustomIncrement))
                return kScriptBadValueError;
            unit
                = InterfacePtr<IUnitOfMeasure>(list->QueryUnitAt(list->GetIndexOfUnit(kCustomRulerUnitBoss)));
        } else {
            // The walk stops at the first unit whose script ID in this request's context matches.
            // The get asks for IDs in the same context, so both directions use the same naming.
            for (int32 i = 0; i < list->CountUnits() && !unit; ++i) {
                InterfacePtr<IUnitOfMeasure> candidate(list->QueryUnitAt(i));
                if (candidate && candidate->GetScriptID(request->GetContext()) == wanted)
                    unit = candidate;
            }
        }
        if (!unit)
            return ReportParameter(request, property, kScriptBadParameterError);
        const ClassID unitClass = ::GetClass(unit.get());
        // A custom unit can arrive here by its enumeration as well as by a number, so this test
        // covers both; hunt and vunt alone accept it.
        if (unitClass == kCustomRulerUnitBoss && !ruler)
            return ReportParameter(request, property, kScriptBadParameterError);
        // The unit's bit mask says which places it may fill, with the bit at the slot index: for
        // tsnt, index 3, the mask must contain 8.
        if (!(unit->GetCapabilities() & (1 << index)))
            return kGenericFailure;
        // Only the slot being set names a class; the other five go to the command as
        // kInvalidClass. The increment and key step helpers re-send the current units instead.
        std::array<ClassID, 6> units{
            kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass, kInvalidClass};
        units[std::size_t(index)] = unitClass;
        // The number differs from the marker only if an old script sent an increment; after an
        // enumeration the stored increments are sent as they are.
        if (number != kUnchangedReal)
            increment = number;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        return WriteView(request, document.get(), units, horizontalIncrement, verticalIncrement,
            kUnchangedReal, kUnchangedReal);
    }

    ErrorCode AccessCustomIncrement(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ILayoutViewPrefs> prefs = Prefs<ILayoutViewPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        const bool horizontal = property == kHorizontalIncrement;
        const ClassID unit = horizontal ? prefs->GetHorizontalUnit() : prefs->GetVerticalUnit();
        // A lone get or set needs the custom unit in that direction. In a request with several
        // properties this test is skipped, so the increment is handled whatever unit is in force.
        if (!IsMultiProperty(request) && unit != kCustomRulerUnitBoss)
            return kScriptInapplicablePropertyError;
        VokReal horizontalIncrement = prefs->GetHorizontalCustomIncrement();
        VokReal verticalIncrement = prefs->GetVerticalCustomIncrement();
        VokReal& increment = horizontal ? horizontalIncrement : verticalIncrement;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetVokReal(increment);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, property, ignored).GetVokReal(increment);
            error != kNoError)
            return error;
        if (!ClampInto(increment, kMinCustomIncrement, kMaxCustomIncrement))
            return ReportBadValue(request, property, increment);
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        return WriteView(request, document.get(), CurrentUnits(*prefs), horizontalIncrement,
            verticalIncrement, prefs->GetCursorKeyIncrement(), prefs->GetPointsPerInch());
    }

    ErrorCode AccessViewReal(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ILayoutViewPrefs> prefs = Prefs<ILayoutViewPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        const bool key = property == kKeyIncrement;
        VokReal field = key ? prefs->GetCursorKeyIncrement() : prefs->GetPointsPerInch();
        if (request->IsGetAccess()) {
            ScriptData value;
            // The key step is a length, converted by the horizontal unit both here and in the set
            // below; points per inch is a plain number.
            if (key)
                value.SetUnit(field, context, target, ScriptData::kHorizontalUnit);
            else
                value.SetVokReal(field);
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode ignored = kNoError;
        const ScriptData value = RequestValue(request, property, ignored);
        if (ErrorCode error = key ? value.GetUnit(field, context, target, ScriptData::kHorizontalUnit)
                                  : value.GetVokReal(field);
            error != kNoError)
            return error;
        // The limits apply after the conversion, so a key step is held to 0.001 to 100 in
        // converted form, not as the script wrote it. Points per inch must lie from 60 to 80.
        if (key ? !ClampInto(field, 0.001, 100.0) : !ClampInto(field, 60.0, 80.0))
            return ReportBadValue(request, property, field);
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        // A new key step leaves the resolution unchanged; a new resolution re-sends the key step.
        return WriteView(request, document.get(), CurrentUnits(*prefs), prefs->GetHorizontalCustomIncrement(),
            prefs->GetVerticalCustomIncrement(), key ? field : prefs->GetCursorKeyIncrement(),
            key ? kUnchangedReal : field);
    }

    ErrorCode AccessRulerOrigin(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IRulerCoordinatesPrefs> prefs = Prefs<IRulerCoordinatesPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            const int32 mode = prefs->GetMode();
            // A stored mode outside 0 to 2 has no script ID, and indexing kOrigins with it would
            // read outside the array.
            if (mode < 0 || mode >= int32(kOrigins.size()))
                return kGenericFailure;
            ScriptData value;
            value.SetEnumeration(kOrigins[std::size_t(mode)]);
            Answer(request, target, kRulerOrigin, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ScriptID choice;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kRulerOrigin, ignored).GetEnumeration(choice);
            error != kNoError)
            return error;
        // The -1 survives when no entry matches. The IDs are distinct, so at most one entry sets
        // the mode: RCSp gives 2.
        int32 mode = -1;
        for (std::size_t i = 0; i < kOrigins.size(); ++i)
            if (kOrigins[i] == choice)
                mode = int32(i);
        if (mode < 0)
            return kGenericFailure;
        return RunOwnerCommand<IRulerCoordinatesCmdData>(prefs.get(), kSetRulerCoordinatesCmdBoss,
            [&](IRulerCoordinatesCmdData& data, const UIDRef& owner) { data.Set(owner, mode); });
    }

    ErrorCode AccessRulersShown(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IRulersShownPrefs> prefs = Prefs<IRulersShownPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        return AccessBoolean(request, target, kRulersShown, prefs->IsShown(), [&](bool16 shown) {
            // Both sides are reduced to a truth value first, since a bool16 can hold nonzero
            // values other than kTrue. Setting the state already in force succeeds without running
            // a command.
            if ((shown != kFalse) == (prefs->IsShown() != kFalse))
                return kNoError;
            return RunOwnerCommand<IRulersShownCmdData>(prefs.get(), kSetRulersShownCmdBoss,
                [&](IRulersShownCmdData& data, const UIDRef& owner) { data.Set(owner, shown); });
        });
    }

    ErrorCode AccessFrameEdges(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IFrameEdgePrefs> prefs = Prefs<IFrameEdgePrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        return AccessBoolean(
            request, target, kFrameEdgesShown, prefs->GetShowFrameEdges(), [&](bool16 shown) {
                return RunOwnerCommand<IFrameEdgePrefsCmdData>(prefs.get(), kSetFrameEdgePrefsCmdBoss,
                    [&](IFrameEdgePrefsCmdData& data, const UIDRef& owner) { data.Set(owner, shown); });
            });
    }

    ErrorCode AccessSnapZone(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISnapToPrefs> prefs = Prefs<ISnapToPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            // Scripts see whole numbers: a stored 4.9 is answered as 4, not rounded to 5.
            value.SetInt32(int32(std::trunc(prefs->GetSnapZone())));
            Answer(request, target, kSnapZone, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        int32 zone = 0;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kSnapZone, ignored).GetInt32(zone); error != kNoError)
            return error;
        // Both 1 and 36 are accepted; 0 or 37 is reported before a command is run.
        if (zone < 1 || zone > 36)
            return ReportBadValue(request, kSnapZone, VokReal(zone));
        return RunOwnerCommand<ISnapToPrefsCmdData>(
            prefs.get(), kSetSnapToPrefsCmdBoss, [&](ISnapToPrefsCmdData& data, const UIDRef& owner) {
                // The command carries the guide and grid settings along with the zone, so their
                // current values are re-sent to keep them as they are.
                data.Set(owner, prefs->GetSnapToGuides(), prefs->GetSnapToGrid(), VokReal(zone));
            });
    }
};

} // namespace

REGISTER_IMPLEMENTATION(ViewPrefsScriptProvider, kViewPrefsScriptProviderImpl);
