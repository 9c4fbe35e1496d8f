#pragma once
// What every layout preference family shares: compare-first setters that mark their object
// dirty before they store, colours kept as swatches of the workspace's list and carried to a
// new document by their index, flags that live on the workspace, forwarding to the
// application's preferences, locale defaults, and the target and notification rules of the
// setting commands. A family's own file holds only its fields, defaults and checks.

#include "host/base/Geometry.h"
#include "host/data/IBoolData.h"
#include "host/db/IVokStream.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/CPersistDontSnapshotInterface.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/ScriptUnits.h"

#include <cmath>
#include <type_traits>
#include <utility>

class ICommand;
class IDocumentNode;
class ISwatchList;

namespace Prefs {

/// The values that leave a setting as it is, in command data and in setters that test them.
inline constexpr VokReal kUnchangedReal = -1.0;
inline constexpr int32 kUnchangedInt32 = -1;
inline constexpr int32 kNoColorIndex = -1;
inline bool IsUnchanged(VokReal v)
{
    return RealEqual(v, kUnchangedReal);
}
inline bool IsUnchanged(int32 v)
{
    return v == kUnchangedInt32;
}
inline bool IsUnchanged(bool16 v)
{
    return v >= kBool16Unchanged;
}
inline bool IsUnchanged(UID v)
{
    return v == kInvalidUID;
}

inline bool IsStorable(VokReal v)
{
    return std::isfinite(v);
}
inline bool IsStorable(const VokPoint& p)
{
    return IsStorable(p.x) && IsStorable(p.y);
}
inline bool IsStorable(const VokRect& r)
{
    return IsStorable(r.left) && IsStorable(r.top) && IsStorable(r.right) && IsStorable(r.bottom);
}
inline bool IsStorable(const VokPageSize& size)
{
    return IsStorable(size.width) && IsStorable(size.height) && IsStorable(size.horizontalScale)
        && IsStorable(size.verticalScale);
}
template <class T> bool IsStorable(const T&)
{
    return true;
}

inline bool Same(VokReal a, VokReal b)
{
    return RealEqual(a, b);
}
template <class T> bool Same(const T& a, const T& b)
{
    return a == b;
}

/// Whether a command's value leaves the current one as it is: it is the sentinel, or the same.
template <class T> bool Keeps(const T& given, const T& current)
{
    return IsUnchanged(given) || Same(given, current);
}

// Locale defaults.
constexpr VokReal Millimetres(VokReal mm)
{
    return mm * ScriptUnits::kPointsPerInch / ScriptUnits::kMillimetresPerInch;
}
/// Feature set 1: millimetre defaults and other default colours.
bool IsMetricLocale();
/// Feature set 1 outside the languages 33 to 35: vertical columns and right-to-left binding.
bool IsVerticalLocale();

/// The swatch list that a preference object's colours come from: its workspace's, or the
/// application's for preferences outside any workspace. Counted; nullptr when there is none.
InterfacePtr<ISwatchList> QuerySwatchListOf(const IVokUnknown* prefs);
/// The swatch at index of that list; kInvalidUID for -1 and outside the list.
UID SwatchAt(const IVokUnknown* prefs, int32 index);
/// -1 when the swatch is not in that list.
int32 SwatchIndexOf(const IVokUnknown* prefs, UID swatch);

/// A colour as the families keep it: the default index it came from (-1 once it was set by
/// UID) and the swatch.
struct Color {
    int32 index = kNoColorIndex;
    UID swatch = kInvalidUID;
};

/// The swatch at the index that applicationColor has in the application's list, when this
/// list has it; else the swatch at fallbackIndex.
UID MappedSwatch(const IVokUnknown* prefs, const UIDRef& applicationColor, int32 fallbackIndex);

enum class ColorEncoding { kReference, kPlainNumber };
void XferColor(IVokStream* s, UID& swatch, ColorEncoding encoding);

enum class Storage {
    /// Changes are undone.
    kUndone,
    /// Changes are saved but not undone (CPersistDontSnapshotInterface).
    kNotUndone,
};

/// The base of a family's base implementation: kImpl is what its setters mark dirty with.
template <class I, ImplementationID kImpl, Storage kStorage = Storage::kUndone>
class CPrefs : public std::conditional_t<kStorage == Storage::kUndone, CVokUnknown<I>,
                   CPersistDontSnapshotInterface<I>> {
    using Base
        = std::conditional_t<kStorage == Storage::kUndone, CVokUnknown<I>, CPersistDontSnapshotInterface<I>>;

public:
    explicit CPrefs(Boss* boss)
        : Base(boss)
    {
    }
    virtual ~CPrefs() = default;

protected:
    void MarkDirty(bool sendMessage = true) const
    {
        if constexpr (kStorage == Storage::kUndone)
            ::PreDirty(this, kImpl, sendMessage);
        else
            ::PreDirtyUnmonitored(this, kImpl, sendMessage);
    }

    /// Compares first: an equal value (reals within the tolerance) changes nothing. A value
    /// with a real that is not finite is refused: no stream could read it back.
    template <class T> bool Store(T& member, const T& value, bool sendMessage = true)
    {
        if (!IsStorable(value) || Same(member, value))
            return false;
        MarkDirty(sendMessage);
        member = value;
        return true;
    }

    /// As Store, but the value's sentinel is ignored too.
    template <class T> bool StoreGiven(T& member, const T& value, bool sendMessage = true)
    {
        return !IsUnchanged(value) && Store(member, value, sendMessage);
    }

    void InitColor(Color& c, int32 index) const
    {
        c.index = index;
        c.swatch = SwatchAt(this, index);
    }

    /// Ignores kInvalidUID, the present swatch and swatches outside the workspace's list.
    bool StoreSwatch(UID& member, UID swatch)
    {
        if (swatch == kInvalidUID || swatch == member || SwatchIndexOf(this, swatch) < 0)
            return false;
        MarkDirty();
        member = swatch;
        return true;
    }
    void StoreColor(Color& c, UID swatch)
    {
        if (StoreSwatch(c.swatch, swatch))
            c.index = kNoColorIndex;
    }

    /// The colour's swatch; one that was never found, or that is not in the level's list (a
    /// file can name any object), reads as the swatch at the default index. Reading stores
    /// nothing, so that drawing changes no byte of the document.
    UIDRef ColorRef(const Color& c, int32 defaultIndex) const
    {
        return {::GetDataBase(this),
            c.swatch == kInvalidUID ? SwatchAt(this, defaultIndex) : Listed(c.swatch, defaultIndex)};
    }
    /// The swatch, or the one at the default index when it is set but not in the level's list.
    UID Listed(UID swatch, int32 defaultIndex) const
    {
        return swatch == kInvalidUID || SwatchIndexOf(this, swatch) >= 0 ? swatch
                                                                         : SwatchAt(this, defaultIndex);
    }

    /// A new document's colour: the swatch at the index the application's colour has in the
    /// application's list, or the fallback index when this list is shorter.
    void MapColor(Color& c, const UIDRef& applicationColor, int32 fallbackIndex) const
    {
        c.swatch = MappedSwatch(this, applicationColor, fallbackIndex);
    }

    /// Flags kept on the workspace boss; kBool16Unchanged is not passed on.
    void SetWorkspaceFlag(VokIID flag, bool16 value) const
    {
        if (value >= kBool16Unchanged)
            return;
        if (InterfacePtr<IBoolData> data(this->fBoss, flag); data)
            data->Set(value);
    }
    bool16 GetWorkspaceFlag(VokIID flag) const
    {
        InterfacePtr<IBoolData> data(this->fBoss, flag);
        return data ? data->Get() : kFalse;
    }

    void NoteStreamed(const IVokStream* s)
    {
        if (s->IsReading())
            fReadFromStream = kTrue;
    }

    bool16 fReadFromStream = kFalse;
};

/// The application's preferences of the family, which a new document copies.
template <class I> InterfacePtr<I> ApplicationPrefs()
{
    return QuerySessionPreferences<I>();
}

/// The base of a forwarding variant: it holds nothing and passes every operation to the
/// application's interface kIID, found once and kept.
template <class I, VokIID kIID = I::kIID> class FwdPrefs : public CVokUnknown<I> {
public:
    explicit FwdPrefs(Boss* boss)
        : CVokUnknown<I>(boss)
    {
    }

protected:
    template <class F> auto Forward(F&& op) const
    {
        if (!fTarget)
            fTarget = QuerySessionPreferences<I>(kIID);
        using R = decltype(op(std::declval<I&>()));
        if constexpr (std::is_void_v<R>) {
            if (fTarget)
                op(*fTarget);
        } else {
            return fTarget ? op(*fTarget) : R{};
        }
    }

private:
    mutable InterfacePtr<I> fTarget;
};

// The setting commands.

/// How a command finds the preferences it changes.
enum class TargetRule {
    /// The target document's workspace, else the preferences object named by the command's
    /// ITargetRefData, else the application's.
    kWorkspaceObjectSession,
    /// The target document's workspace, else the application's.
    kWorkspaceSession,
    /// QueryPreferences with the target document, else the application's.
    kPreferencesLookup,
    /// The target object's own preferences when it carries them, else those of the document
    /// of its database; the application's for an invalid target.
    kObjectPreferencesLookup,
    kSessionOnly,
};

/// A valid target is one whose UID is not kInvalidUID.
inline bool IsValidTarget(const UIDRef& target)
{
    return target.GetUID() != kInvalidUID;
}

/// The document the target names: IDocumentNode on its UID, or, with byDataBase and an
/// invalid UID, on its database's root. Counted; nullptr when there is none.
InterfacePtr<IDocumentNode> TargetDocument(const UIDRef& target, bool byDataBase = false);
/// Interface iid of the target document's workspace; nullptr when the target names none.
IVokUnknown* QueryDocumentWorkspacePrefs(VokIID iid, const UIDRef& target);
/// Counted; nullptr when the rule finds nothing. byDataBase as for TargetDocument.
IVokUnknown* QueryTargetPrefs(
    VokIID iid, TargetRule rule, const UIDRef& target, const ICommand& cmd, bool byDataBase = false);
template <class I>
InterfacePtr<I> TargetPrefs(
    TargetRule rule, const UIDRef& target, const ICommand& cmd, bool byDataBase = false)
{
    return InterfacePtr<I>(static_cast<I*>(QueryTargetPrefs(I::kIID, rule, target, cmd, byDataBase)));
}

/// The command's target: the target's database when it has one, else the session.
void TargetDataBase(ICommand& cmd, const UIDRef& target);
/// The command's target: the target when its UID is valid, else the session.
void TargetObject(ICommand& cmd, const UIDRef& target);

/// Announces the change on the application's workspace for an invalid target, else on the
/// target document's workspace.
void NotifyTargetWorkspace(ClassID change, VokIID protocol, const UIDRef& target, ICommand* cmd);
/// Announces the change on the workspace that holds prefs.
void NotifyPrefsWorkspace(ClassID change, VokIID protocol, const IVokUnknown* prefs, ICommand* cmd);
/// Announces the change on the subject of the document's preferences, or the application's.
void NotifyPreferencesSubject(ClassID change, VokIID protocol, const IDocumentNode* document, ICommand* cmd);

/// The swatch a command's colour index names in the preferences' list; kInvalidUID for -1.
inline UID SwatchForIndex(const IVokUnknown* prefs, int32 index)
{
    return index == kNoColorIndex ? kInvalidUID : SwatchAt(prefs, index);
}

} // namespace Prefs
