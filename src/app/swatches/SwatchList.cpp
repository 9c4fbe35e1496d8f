/*
 * Stores a workspace's colour swatches and resolves them by UID, index or name. The list holds
 * only UIDs; name and colour sit on each swatch's own object, so a lookup goes through the list
 * first and then queries the paint of the UID it found. A new list fills itself from a built-in
 * table unless a suppressor object is alive at that moment. The utilities keep no state: a call
 * finds the list it needs, for scripts by way of the target's owner, and works on that.
 */
#include "app/resources/DocumentClassIDs.h"
#include "app/swatches/DefaultSwatches.h"
#include "app/swatches/SwatchColorIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/PersistUIDList.h"
#include "host/document/IDocumentNode.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {

// Counts the living suppressors instead of holding a flag, so scopes can nest: with two alive, the
// end of the inner one leaves 1 and the defaults stay off.
int gSuppressors = 0;

// Distinct names and colours; the preferences' default indices lie below 37.
constexpr DefaultSwatch kDefaultSwatches[] = {
    {"Black", {0, 0, 0}},
    {"White", {1, 1, 1}},
    {"Red", {1, 0, 0}, {0.15, 1, 1, 0}},
    {"Green", {0, 0.6, 0}, {0.75, 0.05, 1, 0}},
    {"Blue", {0, 0, 1}, {1, 0.9, 0.1, 0}},
    {"Magenta", {1, 0, 1}, {0, 1, 0, 0}},
    {"Cyan", {0, 1, 1}, {1, 0, 0, 0}},
    {"Yellow", {1, 1, 0}, {0, 0, 1, 0}},
    {"Orange", {1, 0.5, 0}},
    {"Purple", {0.5, 0, 0.5}},
    {"Teal", {0, 0.5, 0.5}},
    {"Olive", {0.5, 0.5, 0}},
    {"Navy", {0, 0, 0.5}},
    {"Maroon", {0.5, 0, 0}},
    {"Violet", {0.6, 0.4, 1}},
    {"Pink", {1, 0.6, 0.8}},
    {"Brown", {0.6, 0.3, 0.1}},
    {"Gold", {1, 0.8, 0}},
    {"Sky", {0.5, 0.8, 1}},
    {"Lime", {0.6, 1, 0.2}},
    {"Coral", {1, 0.5, 0.4}},
    {"Indigo", {0.3, 0, 0.5}},
    {"Salmon", {0.98, 0.5, 0.45}},
    {"Turquoise", {0.25, 0.88, 0.82}},
    {"Lavender", {0.8, 0.7, 1}},
    {"Mint", {0.6, 1, 0.8}},
    {"Light Gray", {0.85, 0.85, 0.85}},
    {"Sand", {0.9, 0.8, 0.6}},
    {"Steel", {0.4, 0.5, 0.6}},
    {"Plum", {0.55, 0.25, 0.5}},
    {"Rose", {0.95, 0.3, 0.5}},
    {"Moss", {0.4, 0.5, 0.2}},
    {"Amber", {1, 0.65, 0.1}},
    {"Slate", {0.3, 0.35, 0.4}},
    {"Rust", {0.7, 0.25, 0.05}},
    {"Aqua", {0.4, 0.9, 1}},
    {"Pale Gray", {0.93, 0.93, 0.93}},
    {"Charcoal", {0.2, 0.2, 0.2}},
    {"Cream", {1, 0.98, 0.85}},
    {"Ice", {0.85, 0.95, 1}},
};

class SwatchList final : public CVokUnknown<ISwatchList> {
public:
    // Creates one database object per table row and lists its UID. Without a database, or while a
    // suppressor is alive, the list stays empty and nothing is created.
    explicit SwatchList(Boss* boss)
        : CVokUnknown<ISwatchList>(boss)
        , fSwatches(boss->GetDataBase())
    {
        IDataBase* db = boss->GetDataBase();
        if (!db || DefaultSwatchesSuppressor::IsActive())
            return;
        for (const DefaultSwatch& d : kDefaultSwatches) {
            const UID uid = db->NewObject(kSwatchBoss);
            InterfacePtr<ISwatchPaint> paint(db, uid);
            if (!paint)
                continue;
            paint->Set(VokString(d.name), d.color);
            // The length before the append is the index this swatch is about to take: with no row
            // skipped, 0 for Black and 2 for Red. The call therefore has to stay ahead of Append.
            InitDefaultSwatchColor(db, uid, fSwatches.Length());
            fSwatches.Append(uid);
        }
    }

    int32 CountSwatches() const override { return fSwatches.Length(); }
    UIDRef GetSwatchRefAt(int32 index) const override { return fSwatches.GetRef(index); }
    // kInvalidUID is answered with -1 up front, without a search.
    int32 FindSwatch(UID swatch) const override
    {
        return swatch == kInvalidUID ? -1 : fSwatches.Location(swatch);
    }
    // Records the UID of a swatch object that already exists; it goes to the end, so the indices
    // of the swatches listed before it do not move.
    void AddSwatch(UID swatch) override
    {
        PreDirty();
        fSwatches.Append(swatch);
    }

    void ReadWrite(IVokStream* s, ImplementationID id) { fSwatches.ReadWrite(s, id); }

private:
    PersistUIDList fSwatches;
};

class SwatchPaint final : public CVokUnknown<ISwatchPaint> {
public:
    explicit SwatchPaint(Boss* boss)
        : CVokUnknown<ISwatchPaint>(boss)
    {
    }

    const VokString& GetName() const override { return fName; }
    RGBColor GetRGB() const override { return fColor; }
    void Set(const VokString& name, const RGBColor& color) override
    {
        PreDirty();
        fName = name;
        fColor = color;
    }
    // The rectangle is ignored, since a plain colour is the same all over it.
    void ApplyToPort(IGraphicsPort* port, const VokRect&) const override
    {
        if (port)
            port->SetRGBColor(fColor.red, fColor.green, fColor.blue);
    }

    // One function serves reading and writing, so the order name, red, green, blue is the stored
    // layout. Changing it would make swatches stored earlier read back wrongly.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // The transfer needs a string it can overwrite. On reading it receives the stored text; on
        // writing it keeps its content, and the name is rebuilt from it unchanged.
        std::string text = fName.GetText();
        s->XferString(text);
        fName = VokString(std::move(text));
        s->XferReal(fColor.red);
        s->XferReal(fColor.green);
        s->XferReal(fColor.blue);
    }

private:
    VokString fName;
    RGBColor fColor;
};

class SwatchUtils final : public CVokUnknown<ISwatchUtils> {
public:
    explicit SwatchUtils(Boss* boss)
        : CVokUnknown<ISwatchUtils>(boss)
    {
    }

    int32 FindSwatchIndex(UID swatch, const IDocumentNode* document) const override
    {
        InterfacePtr<ISwatchList> list(QueryWorkspaceSwatchList(document));
        return list ? list->FindSwatch(swatch) : -1;
    }

    UID GetSwatchByIndex(int32 index, const IDocumentNode* document) const override
    {
        InterfacePtr<ISwatchList> list(QueryWorkspaceSwatchList(document));
        return list ? list->GetSwatchRefAt(index).GetUID() : kInvalidUID;
    }

    // A reference without a paint gives a default RGBColor and no error, so a caller that must
    // tell the cases apart has to check the reference itself.
    RGBColor GetSwatchRGB(const UIDRef& swatch) const override
    {
        InterfacePtr<ISwatchPaint> paint(swatch);
        return paint ? paint->GetRGB() : RGBColor{};
    }

    // Moves each component the given part of the way to 1: factor 0 keeps the colour, 1 gives
    // white, and 0.5 turns 0.2 into 0.2 + 0.8 * 0.5 = 0.6.
    RGBColor GetPaleRGB(const RGBColor& c, VokReal factor) const override
    {
        auto pale = [factor](VokReal v) { return v + (1 - v) * factor; };
        return {pale(c.red), pale(c.green), pale(c.blue)};
    }

    // Answers a script with the swatch's name, not its components; GetColorRequestValue takes the
    // same name back. The index counts only when color is kInvalidUID.
    ErrorCode AddColorReturnValue(IScriptRequestData* request, IScript* target, ScriptID property, UID color,
        int32 index) const override
    {
        InterfacePtr<ISwatchList> list = ListOf(request, target);
        if (!list)
            return kScriptMissingObjectError;
        // A UID has a meaning only within its database, so it is paired with the one the list
        // lives in.
        const UIDRef swatch
            = color != kInvalidUID ? UIDRef(::GetDataBase(list.get()), color) : list->GetSwatchRefAt(index);
        InterfacePtr<ISwatchPaint> paint(swatch);
        if (!paint)
            return kScriptMissingObjectError;
        ScriptData value;
        value.SetString(paint->GetName());
        request->AddReturnValue(target, property, value);
        return kNoError;
    }

    ErrorCode GetColorRequestValue(
        IScriptRequestData* request, IScript* target, ScriptID property, UID& out) const override
    {
        // Cleared first, so that each failing return below leaves kInvalidUID in out.
        out = kInvalidUID;
        ScriptData value;
        VokString name;
        if (ErrorCode error = request->GetRequestValue(property, value); error != kNoError)
            return error;
        if (ErrorCode error = value.GetString(name); error != kNoError) {
            request->ReportError(error, property, "a colour is given by its swatch's name");
            return error;
        }
        InterfacePtr<ISwatchList> list = ListOf(request, target);
        if (!list)
            return kScriptMissingObjectError;
        // Names are compared exactly, so "black" does not find "Black"; if two swatches share a
        // name, the first in list order wins.
        for (int32 i = 0; i < list->CountSwatches(); ++i) {
            InterfacePtr<ISwatchPaint> paint(list->GetSwatchRefAt(i));
            if (paint && paint->GetName().GetText() == name.GetText()) {
                out = list->GetSwatchRefAt(i).GetUID();
                return kNoError;
            }
        }
        request->ReportError(
            kScriptBadParameterError, property, "no swatch is named \"" + name.GetText() + "\"");
        return kScriptBadParameterError;
    }

private:
    // The swatches of the document the target belongs to, else the application's.
    static InterfacePtr<ISwatchList> ListOf(const IScriptRequestData* request, const IScript* target)
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> owner
            = utils ? utils->QueryScriptOwner(target, request->GetContext()) : InterfacePtr<IScript>();
        // There is a document only if the target's owner has an IDocumentNode interface; otherwise
        // a null pointer goes into the query.
        InterfacePtr<IDocumentNode> document(owner, IDocumentNode::kIID);
        return InterfacePtr<ISwatchList>(QueryWorkspaceSwatchList(document.get()));
    }
};

} // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const DefaultSwatch> DefaultSwatches()
{
    return kDefaultSwatches;
}

DefaultSwatchesSuppressor::DefaultSwatchesSuppressor()
{
    ++gSuppressors;
}

DefaultSwatchesSuppressor::~DefaultSwatchesSuppressor()
{
    --gSuppressors;
}

bool DefaultSwatchesSuppressor::IsActive()
{
    return gSuppressors > 0;
}

HOST_PERSIST_IMPLEMENTATION(SwatchList, kSwatchListImpl);
HOST_PERSIST_IMPLEMENTATION(SwatchPaint, kSwatchPaintImpl);
// SwatchUtils has no fields and no ReadWrite, hence the registration without persistence.
HOST_IMPLEMENTATION(SwatchUtils, kSwatchUtilsImpl);
