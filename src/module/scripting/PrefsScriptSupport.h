#pragma once
// What the preference script providers share: the document that owns a preference, the
// target of the commands that change it, value conversion and reporting, and colours.

#include "host/base/Geometry.h"
#include "host/cmd/CmdUtils.h"
#include "host/document/IDocumentNode.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/scripting/ScriptData.h"
#include "host/scripting/ScriptingIDs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/scripting/ScriptRequestSupport.h"

#include <algorithm>
#include <functional>

namespace PrefsScript {
/// The codes of the four margins, which margin objects and presets answer alike.
inline constexpr ScriptID kMarginTop = FourCC("mart");
inline constexpr ScriptID kMarginBottom = FourCC("marb");
inline constexpr ScriptID kMarginLeft = FourCC("marl");
inline constexpr ScriptID kMarginRight = FourCC("marr");
using ::kMaxColumnGutter;
/// The range of a view threshold, the zoom percentage below which grids or guides are hidden.
inline constexpr VokReal kMinViewThreshold = 5.0;
inline constexpr VokReal kMaxViewThreshold = 4000.0;
using ::kMinSpaceInsideMargins;

/// Base of the preference providers: a preference object reached through a property of its
/// parent, and the preference interfaces of the target's workspace.
class Provider : public PrefsScriptProvider {
protected:
    Provider(Boss* boss, ScriptID objectType, ScriptID parentProperty)
        : PrefsScriptProvider(boss)
    {
        DefinePreference(objectType, parentProperty, kPrefsScriptObjectBoss);
    }

    template <class T> InterfacePtr<T> Prefs(IScriptRequestData* request, IScript* target) const
    {
        return InterfacePtr<T>(static_cast<T*>(QueryPreferences(request, target, T::kIID)));
    }
};

/// The document whose workspace holds the preference interface; nullptr for the application's.
InterfacePtr<IDocumentNode> QueryOwningDocument(const IVokUnknown* prefs);
/// A preference command's target: the document, or the null reference for the application.
UIDRef CommandTarget(const IDocumentNode* document);
/// The object the preference object belongs to (the document or the application) as a
/// command target.
UIDRef OwnerTarget(const IScriptRequestData* request, const IScript* target);

bool16 IsMultiProperty(const IScriptRequestData* request);
using ScriptSupport::AccessBoolean;
using ScriptSupport::Answer;
using ScriptSupport::ReportParameter;
using ScriptSupport::ReportReadOnly;
using ScriptSupport::RequestValue;

/// Whether the value lies from low to high, give or take a rounding error. One that does is
/// clamped into the range, so that what is stored reads back inside it.
inline bool ClampInto(VokReal& value, VokReal low, VokReal high)
{
    if (!(value >= low - kRealTolerance && value <= high + kRealTolerance))
        return false;
    value = std::clamp(value, low, high);
    return true;
}
ErrorCode ReportBadValue(IScriptRequestData* request, ScriptID property, VokReal value);
ErrorCode ReportBadCount(IScriptRequestData* request, ScriptID property, int32 value);

/// Creates the command, fills its data interface and processes it: the command's error, 0x107
/// when it cannot be created and kGenericFailure when it lacks the data.
template <class Data, class Fill> ErrorCode RunPrefsCommand(ClassID cls, Fill&& fill)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd)
        return kCommandNotCreatedError;
    Data* data = CmdUtils::DataOf<Data>(cmd.get());
    if (!data)
        return kGenericFailure;
    fill(*data);
    return CmdUtils::ProcessCommand(cmd.get());
}

/// RunPrefsCommand aimed at the owner of prefs: fill receives the data and the target (the
/// document, or the null reference for the application's preferences).
template <class Data, class Fill>
ErrorCode RunOwnerCommand(const IVokUnknown* prefs, ClassID cls, Fill&& fill)
{
    InterfacePtr<IDocumentNode> document = QueryOwningDocument(prefs);
    const UIDRef owner = CommandTarget(document.get());
    return RunPrefsCommand<Data>(cls, [&](Data& data) { fill(data, owner); });
}

/// The index of the swatch in the swatch list of the document (the application's for nullptr).
int32 SwatchIndex(UID color, const IDocumentNode* document);
/// Appends a colour: by its UID, or for kInvalidUID by its index in the target's swatch list.
ErrorCode AnswerColor(
    IScriptRequestData* request, IScript* target, ScriptID property, UID color, int32 index);
/// A colour set, inside one command sequence: the request's swatch is handed to change, whose
/// result is the set's. A value that names no swatch, and a failing change, become the
/// global error, so that nothing of the sequence stays.
ErrorCode SetColor(IScriptRequestData* request, IScript* target, ScriptID property,
    const std::function<ErrorCode(UID color)>& change);
} // namespace PrefsScript
