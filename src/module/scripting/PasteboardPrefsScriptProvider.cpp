/*
 * Answers script gets and sets of the pasteboard preferences and turns each accepted set into a
 * single pasteboard command. AccessProperty picks a handler by property code; the handler fetches
 * the preference interface and answers a get from it, or checks the new value and passes it down
 * to ProcessPasteboardCmd. That command takes the margins and the flag on each call, so a handler
 * that changes one of them passes the current value of the other. Colours travel as swatch
 * indexes, which count in the list of the document that owns the preferences, the same document
 * the command is aimed at.
 */
#include "host/data/IPointValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "module/interfaces/IPasteboardColorsData.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/MaxPageSide.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/PrefsScriptSupport.h"
#include <algorithm>

namespace {

using namespace PrefsScript;

constexpr ScriptID kPasteboardColor = FourCC("PBcr");
constexpr ScriptID kBackgroundColor = FourCC("PBbk");
constexpr ScriptID kBleedColor = FourCC("PBbc");
constexpr ScriptID kSlugColor = FourCC("PBsc");
constexpr ScriptID kFlag = FourCC("PMtc");
constexpr ScriptID kVerticalMargin = FourCC("PBbr");
constexpr ScriptID kMargins = FourCC("PBmg");

/// The pasteboard of a document or of the application: its four colours, its two margins and
/// its flag.
class PasteboardPrefsScriptProvider final : public Provider {
public:
    explicit PasteboardPrefsScriptProvider(Boss* boss)
        : Provider(boss, PrefsScriptCode::kPasteboardPrefsType, PrefsScriptCode::kPasteboardPrefsProperty)
    {
    }
    ~PasteboardPrefsScriptProvider() override = default;

    // The four colours share one handler and are told apart again further down by the same code,
    // so the property is passed along. Codes not listed here go to the base class.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == kPasteboardColor || property == kBackgroundColor || property == kBleedColor
            || property == kSlugColor)
            return AccessColor(property, request, target);
        if (property == kFlag)
            return AccessFlag(request, target);
        if (property == kVerticalMargin)
            return AccessVerticalMargin(request, target);
        if (property == kMargins)
            return AccessMargins(request, target);
        return PrefsScriptProvider::AccessProperty(property, request, target);
    }

private:
    // Hides the base's template of the same name, so a plain call in this class gives the
    // pasteboard interface. The cast is right because the interface asked for by kIID is the one
    // cast to.
    InterfacePtr<IPasteboardPrefs> Prefs(IScriptRequestData* request, IScript* target) const
    {
        return InterfacePtr<IPasteboardPrefs>(
            static_cast<IPasteboardPrefs*>(QueryPreferences(request, target, IPasteboardPrefs::kIID)));
    }

    // The last return takes whatever the three tests leave, so callers must pass one of the four
    // colour codes. A fifth colour would need a branch here, in AccessProperty and in the setter
    // chain of AccessColor, or it would be treated as the slug colour.
    static UIDRef ColorOf(const IPasteboardPrefs& prefs, ScriptID property)
    {
        if (property == kPasteboardColor)
            return prefs.GetPasteboardColor();
        if (property == kBackgroundColor)
            return prefs.GetBackgroundColor();
        if (property == kBleedColor)
            return prefs.GetBleedColor();
        return prefs.GetSlugColor();
    }

    /// One pasteboard command: the colours given by fill (the others stay), the margins, and
    /// the flag, which the command always applies and so keeps its current value unless given.
    template <class Fill>
    static ErrorCode ProcessPasteboardCmd(
        const IPasteboardPrefs& prefs, VokPoint margins, bool16 flag, Fill&& fill)
    {
        // Empty for the application's preferences; the target set below is then no document.
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(&prefs);
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPasteboardPrefsCmdBoss));
        if (!cmd)
            return kCommandNotCreatedError;
        auto* colors = CmdUtils::DataOf<IPasteboardColorsData>(cmd.get());
        auto* point = CmdUtils::DataOf<IPointValueData>(cmd.get());
        auto* targetData = CmdUtils::DataOf<ITargetRefData>(cmd.get());
        // All three data interfaces are checked before the first is filled, so a command lacking
        // one is dropped unprocessed.
        if (!colors || !point || !targetData)
            return kGenericFailure;
        fill(*colors);
        colors->SetPasteboardFlag(flag);
        // Both margins are written together: a caller changing one must start from CurrentMargins,
        // or the other is overwritten.
        point->Set(margins);
        targetData->SetObject(document.get());
        return CmdUtils::ProcessCommand(cmd.get());
    }

    // Starting point for partial changes: with margins (30, 10), a new vertical margin of 20 is
    // sent as (30, 20).
    static VokPoint CurrentMargins(const IPasteboardPrefs& prefs)
    {
        VokPoint margins;
        prefs.GetPasteboardMargins(&margins.x, &margins.y);
        return margins;
    }

    /// A margin change re-sends the pasteboard colour as it is.
    static ErrorCode ProcessMargins(const IPasteboardPrefs& prefs, VokPoint margins)
    {
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(&prefs);
        // The command takes a swatch index while the preference holds a reference, so the colour
        // is looked up again in the owning document's list.
        const int32 index = SwatchIndex(prefs.GetPasteboardColor().GetUID(), document.get());
        return ProcessPasteboardCmd(prefs, margins, prefs.GetPasteboardFlag(),
            [&](IPasteboardColorsData& colors) { colors.SetPasteboardColor(index); });
    }

    ErrorCode AccessColor(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPasteboardPrefs> prefs = Prefs(request, target);
        if (!prefs)
            return kGenericFailure;
        InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs.get());
        // With kInvalidUID as the colour, the answer is made from the index, found in the list of
        // the document that owns these preferences.
        if (request->IsGetAccess())
            return AnswerColor(request, target, property, kInvalidUID,
                SwatchIndex(ColorOf(*prefs, property).GetUID(), document.get()));
        if (!request->IsSetAccess())
            return kNoError;
        // SetColor calls the function before it returns, so capturing prefs, document and property
        // by reference is enough. The margins and the flag are read inside, at the moment the
        // command is built.
        return SetColor(request, target, property, [&](UID color) {
            const int32 index = SwatchIndex(color, document.get());
            return ProcessPasteboardCmd(*prefs, CurrentMargins(*prefs), prefs->GetPasteboardFlag(),
                [&](IPasteboardColorsData& colors) {
                    // Just the chosen colour is set; the other three are left untouched in the
                    // command's data.
                    if (property == kPasteboardColor)
                        colors.SetPasteboardColor(index);
                    else if (property == kBackgroundColor)
                        colors.SetBackgroundColor(index);
                    else if (property == kBleedColor)
                        colors.SetBleedColor(index);
                    else
                        colors.SetSlugColor(index);
                });
        });
    }

    ErrorCode AccessFlag(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPasteboardPrefs> prefs = Prefs(request, target);
        if (!prefs)
            return kGenericFailure;
        return AccessBoolean(request, target, kFlag, prefs->GetPasteboardFlag(), [&](bool16 flag) {
            // Both sides are reduced to true or false first, since two different non-zero bool16
            // values mean the same. An unchanged flag ends here without a command.
            if ((flag != kFalse) == (prefs->GetPasteboardFlag() != kFalse))
                return kNoError;
            // The empty fill sets no colour, so the command carries the new flag and the present
            // margins.
            return ProcessPasteboardCmd(*prefs, CurrentMargins(*prefs), flag, [](IPasteboardColorsData&) {});
        });
    }

    ErrorCode AccessVerticalMargin(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPasteboardPrefs> prefs = Prefs(request, target);
        if (!prefs)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        // Loaded with the current pair so that the set below replaces y alone and the horizontal
        // margin goes back as it was.
        VokPoint margins = CurrentMargins(*prefs);
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetUnit(margins.y, context, target, ScriptData::kVerticalUnit);
            Answer(request, target, kVerticalMargin, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode ignored = kNoError;
        if (ErrorCode error = RequestValue(request, kVerticalMargin, ignored)
                                  .GetUnit(margins.y, context, target, ScriptData::kVerticalUnit);
            error != kNoError)
            return error;
        // A vertical length below zero by more than the rounding tolerance is refused here,
        // whatever IsPasteboardMargins makes of the pair.
        if (margins.y < -kRealTolerance || !IsPasteboardMargins(margins.x, margins.y)) {
            request->ReportError(kScriptBadValueError, kVerticalMargin,
                PasteboardMarginRefusal(margins.y) + "; give a length from 0 to " + MaxPageSideText());
            return kScriptBadValueError;
        }
        // A tiny negative rounding residue passes the test above and is stored as 0; a length such
        // as 12 stays 12.
        margins.y = std::max(margins.y, VokReal(0));
        return ProcessMargins(*prefs, margins);
    }

    ErrorCode AccessMargins(IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<IPasteboardPrefs> prefs = Prefs(request, target);
        if (!prefs)
            return kGenericFailure;
        const ScriptInfo::RequestContext& context = request->GetContext();
        VokPoint margins = CurrentMargins(*prefs);
        if (request->IsGetAccess()) {
            // Horizontal first, then vertical: the order in which a set reads a list of two, so an
            // answered list has the form a set expects.
            ScriptData::List list(2);
            list[0].SetUnit(margins.x, context, target, ScriptData::kHorizontalUnit);
            list[1].SetUnit(margins.y, context, target, ScriptData::kVerticalUnit);
            ScriptData value;
            value.SetList(std::move(list));
            Answer(request, target, kMargins, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kNoError;
        ErrorCode error = kNoError;
        // The error is checked before the value is looked at, because an empty value is no list
        // and would otherwise be taken for a single length.
        const ScriptData value = RequestValue(request, kMargins, error);
        if (error != kNoError)
            return error;
        // Two forms are accepted: the list {10, 20} gives x = 10 and y = 20, while the plain
        // length 20 gives y = 20 and x = -1.
        if (const ScriptData::List* list = value.IfList()) {
            // A list of one is refused too; a single length has to come without a list.
            if (list->size() != 2)
                return ReportParameter(request, kMargins, kScriptBadParameterError);
            if (ErrorCode e = (*list)[0].GetUnit(margins.x, context, target, ScriptData::kHorizontalUnit);
                e != kNoError)
                return e;
            if (ErrorCode e = (*list)[1].GetUnit(margins.y, context, target, ScriptData::kVerticalUnit);
                e != kNoError)
                return e;
        } else {
            if (ErrorCode e = value.GetUnit(margins.y, context, target, ScriptData::kVerticalUnit);
                e != kNoError)
                return e;
            // One length is the vertical margin; the horizontal one then follows the page.
            margins.x = -1.0;
        }
        if (margins.y < -kRealTolerance || !IsPasteboardMargins(margins.x, margins.y)) {
            // Testing x with a vertical margin of 0 shows whether x alone is at fault. If it is,
            // the message is about x, even when y is wrong as well; for an accepted x and y = -5
            // it is about -5.
            const bool horizontal = !IsPasteboardMargins(margins.x, 0);
            request->ReportError(
                kScriptBadValueError, kMargins, PasteboardMarginRefusal(horizontal ? margins.x : margins.y));
            return kScriptBadValueError;
        }
        // As for the single vertical margin, a negative within the tolerance becomes 0; x is left
        // alone because its -1 carries a meaning.
        margins.y = std::max(margins.y, VokReal(0));
        return ProcessMargins(*prefs, margins);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PasteboardPrefsScriptProvider, kPasteboardPrefsScriptProviderImpl);
