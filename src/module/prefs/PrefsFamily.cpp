/*
 * Resolves, for the preference families, which swatch list, which preferences object and which
 * subject a call concerns. Colour helpers start from a preferences object, find its list and
 * translate between UIDs and positions in it. Command helpers start from a target reference: a
 * target with a valid UID leads to a document, and one without mostly leads to the application's
 * session. Lookup and notification are separate calls, so a command has to pass the same target to
 * both for the announcement to reach the level it changed. Nothing is cached here; each call looks
 * its objects up again.
 */
#include "module/prefs/PrefsFamily.h"

#include "host/cmd/CmdUtils.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/subject/ISubject.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"

namespace Prefs {

namespace {
constexpr uint8 kMetricFeatureSet = 1;
constexpr uint16 kFirstHorizontalLanguage = 33;
constexpr uint16 kLastHorizontalLanguage = 35;
} // namespace

bool IsMetricLocale()
{
    return WLocaleSetting::GetLocale().featureSet == kMetricFeatureSet;
}

// With feature set 1, language 34 gives false and language 36 gives true. With another feature set
// the result is false whatever the language.
bool IsVerticalLocale()
{
    const VokLocaleId locale = WLocaleSetting::GetLocale();
    return locale.featureSet == kMetricFeatureSet
        && (locale.language < kFirstHorizontalLanguage || locale.language > kLastHorizontalLanguage);
}

InterfacePtr<ISwatchList> QuerySwatchListOf(const IVokUnknown* prefs)
{
    // A workspace builds its swatch list before its preferences, so the list is there while
    // they are being built.
    if (InterfacePtr<ISwatchList> own(prefs, ISwatchList::kIID); own)
        return own;
    // The object has no list beside it, so the search goes on through the document of its
    // database, and a null document leads to the application's list.
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(::GetDataBase(prefs)));
    return InterfacePtr<ISwatchList>(QueryWorkspaceSwatchList(document.get()));
}

UID SwatchAt(const IVokUnknown* prefs, int32 index)
{
    InterfacePtr<ISwatchList> list = QuerySwatchListOf(prefs);
    return list ? list->GetSwatchRefAt(index).GetUID() : kInvalidUID;
}

int32 SwatchIndexOf(const IVokUnknown* prefs, UID swatch)
{
    InterfacePtr<ISwatchList> list = QuerySwatchListOf(prefs);
    // No list and an unlisted swatch both give -1, so StoreSwatch refuses each colour while there
    // is no list.
    return list ? list->FindSwatch(swatch) : -1;
}

UID MappedSwatch(const IVokUnknown* prefs, const UIDRef& applicationColor, int32 fallbackIndex)
{
    InterfacePtr<ISwatchUtils> utils = QueryUtils<ISwatchUtils>();
    // The position is sought in the application's list, while the list queried next belongs to
    // prefs. Without the utility the index is -1 and the fallback applies.
    const int32 index = utils ? utils->FindSwatchIndex(applicationColor.GetUID(), nullptr) : -1;
    InterfacePtr<ISwatchList> list = QuerySwatchListOf(prefs);
    // A missing list counts as 0 swatches, so the range test below also keeps the null list from
    // being used. With 40 swatches, 39 is the last index that passes.
    const int32 count = list ? list->CountSwatches() : 0;
    if (index >= 0 && index < count)
        return list->GetSwatchRefAt(index).GetUID();
    return SwatchAt(prefs, fallbackIndex);
}

void XferColor(IVokStream* s, UID& swatch, ColorEncoding encoding)
{
    if (encoding == ColorEncoding::kReference) {
        s->XferReference(swatch);
        return;
    }
    // The copy serves both directions: on writing, the same UID is put back, and on reading, the
    // number from the stream replaces it. A UID above 2147483647 travels as a negative number and
    // the cast to uint32 restores it.
    int32 number = int32(swatch.Get());
    s->XferInt32(number);
    swatch = UID{uint32(number)};
}

InterfacePtr<IDocumentNode> TargetDocument(const UIDRef& target, bool byDataBase)
{
    if (!target.GetDataBase())
        return {};
    // A valid UID decides alone: if its object is not a document the result is null, even with
    // byDataBase set.
    if (IsValidTarget(target))
        return InterfacePtr<IDocumentNode>(target);
    if (byDataBase)
        return InterfacePtr<IDocumentNode>(QueryDocumentNode(target.GetDataBase()));
    return {};
}

IVokUnknown* QueryDocumentWorkspacePrefs(VokIID iid, const UIDRef& target)
{
    if (!IsValidTarget(target) || !target.GetDataBase())
        return nullptr;
    InterfacePtr<IDocumentNode> document(target);
    if (!document)
        return nullptr;
    InterfacePtr<IWorkspaceNode> workspace(document->GetWorkspaceRef());
    // The caller owns the counted reference; TargetPrefs hands it to an InterfacePtr.
    return workspace ? workspace->QueryInterface(iid) : nullptr;
}

IVokUnknown* QueryTargetPrefs(
    VokIID iid, TargetRule rule, const UIDRef& target, const ICommand& cmd, bool byDataBase)
{
    // Within a rule the first hit wins, so the order of the lookups is the precedence.
    switch (rule) {
    case TargetRule::kWorkspaceObjectSession:
        if (IVokUnknown* found = QueryDocumentWorkspacePrefs(iid, target))
            return found;
        // A preferences object of its own, as document presets hold.
        if (InterfacePtr<ITargetRefData> object(&cmd, ITargetRefData::kIID); object) {
            const UIDRef ref = object->GetRef();
            if (!ref.IsNull() && ref.GetDataBase())
                if (IVokUnknown* found = ref.Instantiate(iid))
                    return found;
        }
        return QuerySessionPreferences(iid);
    case TargetRule::kWorkspaceSession:
        if (IVokUnknown* found = QueryDocumentWorkspacePrefs(iid, target))
            return found;
        return QuerySessionPreferences(iid);
    case TargetRule::kObjectPreferencesLookup:
        if (!target.GetDataBase() || !IsValidTarget(target))
            return QuerySessionPreferences(iid);
        // Comes before the document lookup so that an object carrying its own preferences is
        // changed itself, not the document around it.
        if (IVokUnknown* own = target.Instantiate(iid))
            return own;
        {
            InterfacePtr<IDocumentNode> document(QueryDocumentNode(target.GetDataBase()));
            return QueryPreferences(iid, document.get());
        }
    case TargetRule::kPreferencesLookup:
        if (InterfacePtr<IDocumentNode> document = TargetDocument(target, byDataBase); document)
            return QueryPreferences(iid, document.get());
        return QuerySessionPreferences(iid);
    case TargetRule::kSessionOnly:
        return QuerySessionPreferences(iid);
    }
    // Reached only by a value outside the enumeration, as each case returns.
    return nullptr;
}

void TargetDataBase(ICommand& cmd, const UIDRef& target)
{
    // Drops the UID, so the command targets the database as a whole and not one object in it.
    cmd.SetTarget(target.GetDataBase() ? UIDRef(target.GetDataBase(), kInvalidUID) : UIDRef{});
}

void TargetObject(ICommand& cmd, const UIDRef& target)
{
    cmd.SetTarget(IsValidTarget(target) ? target : UIDRef{});
}

namespace {
void Announce(const IVokUnknown* on, ClassID change, VokIID protocol, ICommand* cmd)
{
    if (InterfacePtr<ISubject> subject(on, ISubject::kIID); subject)
        subject->ModelChange(change, protocol, cmd, nullptr);
}
} // namespace

void NotifyTargetWorkspace(ClassID change, VokIID protocol, const UIDRef& target, ICommand* cmd)
{
    if (!IsValidTarget(target)) {
        InterfacePtr<ISubject> subject = QuerySessionPreferences<ISubject>();
        Announce(subject.get(), change, protocol, cmd);
        return;
    }
    // The cast holds because ISubject's own identifier is requested. A valid target does not fall
    // back to the session here, unlike in the workspace rules of QueryTargetPrefs.
    InterfacePtr<ISubject> subject(
        static_cast<ISubject*>(QueryDocumentWorkspacePrefs(ISubject::kIID, target)));
    Announce(subject.get(), change, protocol, cmd);
}

void NotifyPrefsWorkspace(ClassID change, VokIID protocol, const IVokUnknown* prefs, ICommand* cmd)
{
    // The subject is looked up on prefs itself, so it has to sit on the same boss as the
    // preferences.
    Announce(prefs, change, protocol, cmd);
}

void NotifyPreferencesSubject(ClassID change, VokIID protocol, const IDocumentNode* document, ICommand* cmd)
{
    InterfacePtr<ISubject> subject = QueryPreferences<ISubject>(document);
    Announce(subject.get(), change, protocol, cmd);
}

} // namespace Prefs
