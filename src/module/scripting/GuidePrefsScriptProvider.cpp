/*
 * Answers script reads and writes of the guide preferences. AccessProperty picks an accessor by
 * property; the accessor fetches the preferences that belong to the script target and then either
 * answers the request or runs a command on the owner of those preferences. The guide command takes
 * its values as one set, so a write copies the current values, changes one of them and sends the
 * whole set. Snapping is held in a separate preferences interface with its own command, but
 * follows the same pattern. Missing preferences end a request with kGenericFailure before anything
 * is changed.
 */
#include "host/cmd/CmdUtils.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/cmddata/IGuidePrefsCmdData.h"
#include "module/interfaces/cmddata/ISnapToPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/PrefsScriptSupport.h"

namespace {

using namespace PrefsScript;

constexpr ScriptID kInBack = FourCC("gdib");
constexpr ScriptID kShown = FourCC("gdsh");
constexpr ScriptID kLocked = FourCC("gdlk");
constexpr ScriptID kViewThreshold = FourCC("gvth");
constexpr ScriptID kColor = FourCC("gudc");
constexpr ScriptID kSnap = FourCC("gdto");

/// The guides of a document or of the application: whether they lie behind the items, are
/// shown and locked, from which zoom (in percent) they are drawn, their colour, and whether
/// objects snap to them.
class GuidePrefsScriptProvider final : public Provider {
public:
    explicit GuidePrefsScriptProvider(Boss* boss)
        : Provider(boss, PrefsScriptCode::kGuidePrefsType, PrefsScriptCode::kGuidePrefsProperty)
    {
    }
    ~GuidePrefsScriptProvider() override = default;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        // The three flags differ only in the field they touch, so they share one accessor that is
        // told which property was asked for.
        if (property == kInBack || property == kShown || property == kLocked)
            return AccessFlag(property, request, target);
        if (property == kViewThreshold)
            return AccessViewThreshold(request, target);
        if (property == kColor)
            return AccessColor(request, target);
        if (property == kSnap)
            return AccessSnap(request, target);
        return PrefsScriptProvider::AccessProperty(property, request, target);
    }

private:
    /// The guide command with every value as the preferences hold it but what change alters.
    struct GuideValues {
        bool16 inBack;
        bool16 shown;
        bool16 locked;
        VokReal viewThreshold;
        UID color;
    };
    // The colour is taken as a bare UID, the form in which the command data receives it. The order
    // of the initialisers must match the order of the fields in GuideValues, since three
    // neighbours have the same type and a swap would still compile.
    static GuideValues Current(const IGuidePrefs& prefs)
    {
        return {prefs.GetInBack(), prefs.GetShown(), prefs.GetLocked(), prefs.GetViewThreshold(),
            prefs.GetColor().GetUID()};
    }
    // Sends all five values, so callers start from Current and alter only their own field; a field
    // left unset here would overwrite a stored preference.
    static ErrorCode ProcessGuideCmd(const IGuidePrefs& prefs, const GuideValues& v)
    {
        return RunOwnerCommand<IGuidePrefsCmdData>(
            &prefs, kSetGuidePrefsCmdBoss, [&](IGuidePrefsCmdData& data, const UIDRef& owner) {
                data.Set(owner, v.inBack, v.shown, v.locked, v.viewThreshold, v.color);
            });
    }

    ErrorCode AccessFlag(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IGuidePrefs> prefs = Prefs<IGuidePrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        GuideValues values = Current(*prefs);
        // A reference into values, not a copy: the lambda below writes through it, and
        // ProcessGuideCmd then sends the same struct. For kShown it is bound to values.shown, so
        // inBack and locked go back unchanged.
        bool16& field = property == kInBack ? values.inBack
            : property == kShown            ? values.shown
                                            : values.locked;
        return AccessBoolean(request, target, property, field, [&](bool16 flag) {
            field = flag;
            return ProcessGuideCmd(*prefs, values);
        });
    }

    ErrorCode AccessViewThreshold(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IGuidePrefs> prefs = Prefs<IGuidePrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            // Scripts see percent while the preferences hold a factor: a stored 0.05 is answered
            // as 5.
            value.SetVokReal(prefs->GetViewThreshold() * 100.0);
            Answer(request, target, kViewThreshold, value);
            return kNoError;
        }
        // A request that neither reads nor sets is accepted without doing anything.
        if (!request->IsSetAccess())
            return kNoError;
        VokReal percent = 0;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kViewThreshold, ignored).GetVokReal(percent);
            error != kNoError)
            return error;
        // The limits apply to the percent value, so this test has to come before the division
        // below. A refused value runs no command.
        if (!ClampInto(percent, kMinViewThreshold, kMaxViewThreshold))
            return kScriptBadValueError;
        GuideValues values = Current(*prefs);
        // The reverse of the read: 250 percent is stored as 2.5.
        values.viewThreshold = percent / 100.0;
        return ProcessGuideCmd(*prefs, values);
    }

    ErrorCode AccessColor(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IGuidePrefs> prefs = Prefs<IGuidePrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
            return AnswerColor(request, target, kColor, kInvalidUID,
                SwatchIndex(prefs->GetColor().GetUID(), document.get()));
        }
        if (!request->IsSetAccess())
            return kNoError;
        // The current values are copied inside the callback, when the colour UID is known, and
        // only the colour is replaced.
        return SetColor(request, target, kColor, [&](UID color) {
            GuideValues values = Current(*prefs);
            values.color = color;
            return ProcessGuideCmd(*prefs, values);
        });
    }

    ErrorCode AccessSnap(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISnapToPrefs> prefs = Prefs<ISnapToPrefs>(request, target);
        if (!prefs)
            return kGenericFailure;
        return AccessBoolean(request, target, kSnap, prefs->GetSnapToGuides(), [&](bool16 snap) {
            return RunOwnerCommand<ISnapToPrefsCmdData>(
                prefs.get(), kSetSnapToPrefsCmdBoss, [&](ISnapToPrefsCmdData& data, const UIDRef& owner) {
                    // The command data takes the grid flag and the snap zone along with the guide
                    // flag, so those two are passed back as the preferences hold them.
                    data.Set(owner, snap, prefs->GetSnapToGrid(), prefs->GetSnapZone());
                });
        });
    }
};

} // namespace

REGISTER_IMPLEMENTATION(GuidePrefsScriptProvider, kGuidePrefsScriptProviderImpl);
