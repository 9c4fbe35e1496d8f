// The colours behind swatches: each swatch keeps its colour model and components, stored, and
// its paint shows the colour in red, green and blue. The colour edits keep the two in step.

#include "app/swatches/DefaultSwatches.h"
#include "app/swatches/SwatchColorIDs.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/swatches/ISwatchColors.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchPaint.h"

#include <algorithm>
#include <cmath>
#include <string>

// Answers 0 for an unknown model, which SetColorModel takes as the sign to refuse it.
int32 SwatchColor::CountComponents(int32 model)
{
    return model == kRGBModel ? 3 : model == kCMYKModel ? 4 : 0;
}

namespace {

using Components = std::vector<VokReal>;

// Black takes all that the brightest channel leaves, and the other inks are scaled to what
// remains. RGB (0.5, 0.25, 0) gives black 0.5 and so CMYK (0, 0.5, 1, 0.5).
Components CMYKOf(const RGBColor& c)
{
    const VokReal k = 1 - std::max({c.red, c.green, c.blue});
    // For black, or nearly black, 1 - k is about zero and the division below would fail, so the
    // answer is black ink alone.
    if (k >= 1 - kRealTolerance)
        return {0, 0, 0, 1};
    return {(1 - c.red - k) / (1 - k), (1 - c.green - k) / (1 - k), (1 - c.blue - k) / (1 - k), k};
}

// Components that do not match the model in number give a default RGBColor rather than an error.
RGBColor RGBOf(int32 model, const Components& c)
{
    if (model == SwatchColor::kRGBModel && c.size() == 3)
        return {c[0], c[1], c[2]};
    // The reverse of CMYKOf: (0, 0.5, 1, 0.5) gives (0.5, 0.25, 0) again.
    if (model == SwatchColor::kCMYKModel && c.size() == 4)
        return {(1 - c[0]) * (1 - c[3]), (1 - c[1]) * (1 - c[3]), (1 - c[2]) * (1 - c[3])};
    return {};
}

Components Convert(int32 from, const Components& c, int32 to)
{
    // The same model returns the components untouched. Going through RGB would alter them: CMYK
    // (0.5, 0.5, 0.5, 0) would come back as (0, 0, 0, 0.5).
    if (from == to)
        return c;
    const RGBColor rgb = RGBOf(from, c);
    return to == SwatchColor::kCMYKModel ? CMYKOf(rgb) : Components{rgb.red, rgb.green, rgb.blue};
}

// The number must match the model and each component must lie from 0 to 1, both included. The
// finite test also turns away NaN.
bool Fits(int32 model, const Components& c)
{
    return SwatchColor::CountComponents(model) == int32(c.size())
        && std::all_of(c.begin(), c.end(), [](VokReal v) { return std::isfinite(v) && v >= 0 && v <= 1; });
}

// The stored colour of one swatch. The setters check nothing, neither the ranges nor the editable
// flag, because ColorEditUtils does that before it calls them.
class SwatchColorData final : public CVokUnknown<ISwatchColorData> {
public:
    explicit SwatchColorData(Boss* boss)
        : CVokUnknown<ISwatchColorData>(boss)
    {
    }
    int32 GetModel() const override { return fModel; }
    const Components& GetComponents() const override { return fComponents; }
    int32 GetKind() const override { return fKind; }
    bool16 GetPrintsAsSpot() const override { return fPrintsAsSpot; }
    bool16 IsEditable() const override { return fEditable; }
    int32 GetReservedAttributes() const override { return fReserved; }

    void SetColor(int32 model, const Components& components) override
    {
        PreDirty();
        fModel = model;
        fComponents = components;
    }
    void SetKind(int32 kind) override
    {
        PreDirty();
        fKind = kind;
    }
    void SetAttributes(bool16 printsAsSpot, bool16 editable, int32 reserved) override
    {
        PreDirty();
        fPrintsAsSpot = printsAsSpot;
        fEditable = editable;
        fReserved = reserved;
    }

    // One sequence serves both reading and writing, so the order of the calls is the stored layout
    // and cannot change without breaking saved files.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferInt32(fModel);
        int32 count = int32(fComponents.size());
        // If the count is not accepted, no components are transferred and the list ends up empty.
        // When writing, the resize below leaves the size as it is.
        if (!s->XferCount(count, sizeof(VokReal)))
            count = 0;
        fComponents.resize(std::size_t(count));
        for (VokReal& v : fComponents)
            s->XferReal(v);
        s->XferInt32(fKind);
        s->XferBool16(fPrintsAsSpot);
        s->XferBool16(fEditable);
        s->XferInt32(fReserved);
    }

private:
    int32 fModel = SwatchColor::kCMYKModel;
    // Matches the default model: four components, black ink only. The two defaults must change
    // together.
    Components fComponents{0, 0, 0, 1};
    int32 fKind = SwatchColor::kProcessColor;
    bool16 fPrintsAsSpot = kFalse;
    bool16 fEditable = kTrue;
    int32 fReserved = 0;
};

// Keeps no data of its own. It answers from the swatch list on the same boss, looked up at each
// call, so it follows every change to the list.
class WorkspaceSwatchData final : public CVokUnknown<IWorkspaceSwatchData> {
public:
    explicit WorkspaceSwatchData(Boss* boss)
        : CVokUnknown<IWorkspaceSwatchData>(boss)
    {
    }
    int32 CountSwatches() const override { return List() ? List()->CountSwatches() : 0; }
    UIDRef GetSwatchRefAt(int32 index) const override
    {
        // Without a list the reference still names the database, but with an invalid UID.
        return List() ? List()->GetSwatchRefAt(index) : UIDRef(::GetDataBase(this), kInvalidUID);
    }
    // The paper and intent swatches are known by their places in the list, not by name, so a list
    // in another order would give other swatches here.
    UID GetReservedSwatchA() const override { return GetSwatchRefAt(kPaperSwatchIndex).GetUID(); }
    UID GetReservedSwatchB() const override { return kInvalidUID; }
    UID GetReservedSwatchC() const override { return kInvalidUID; }
    UID GetIntentSwatchUID() const override { return GetSwatchRefAt(kIntentSwatchIndex).GetUID(); }
    // Gives the first match in list order. The model must match as well, so a CMYK swatch is not
    // found by the RGB values it shows.
    UID FindColor(int32 model, const Components& components) const override
    {
        for (int32 i = 0; i < CountSwatches(); ++i) {
            const UIDRef swatch = GetSwatchRefAt(i);
            InterfacePtr<ISwatchColorData> color(swatch, ISwatchColorData::kIID);
            if (color && color->GetModel() == model && Equal(color->GetComponents(), components))
                return swatch.GetUID();
        }
        return kInvalidUID;
    }

private:
    InterfacePtr<ISwatchList> List() const { return InterfacePtr<ISwatchList>(this, ISwatchList::kIID); }
    static bool Equal(const Components& a, const Components& b)
    {
        // The sizes are compared first because std::equal reads as many elements from the second
        // list as the first one has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](VokReal x, VokReal y) {
            return RealEqual(x, y);
        });
    }
};

/// Every edit checks all its swatches before it changes one.
class ColorEditUtils final : public CVokUnknown<IColorEditUtils> {
public:
    explicit ColorEditUtils(Boss* boss)
        : CVokUnknown<IColorEditUtils>(boss)
    {
    }

    // Converts each swatch from its own present model, so a list may mix RGB and CMYK swatches.
    // Those already in the wanted model keep their exact components.
    ErrorCode SetColorModel(const UIDList& swatches, int32 model) const override
    {
        if (SwatchColor::CountComponents(model) == 0)
            return Refuse(SwatchColor::kBadColorError);
        if (const ErrorCode err = CheckEditable(swatches); err != kNoError)
            return err;
        for (int32 i = 0; i < swatches.Length(); ++i) {
            // Needs no null check: CheckEditable has already refused the list if a swatch has no
            // colour data.
            InterfacePtr<ISwatchColorData> color(swatches.GetRef(i), ISwatchColorData::kIID);
            Paint(
                swatches.GetRef(i), *color, model, Convert(color->GetModel(), color->GetComponents(), model));
        }
        return kNoError;
    }

    ErrorCode SetColorComponents(const UIDList& swatches, const Components& components) const override
    {
        if (const ErrorCode err = CheckEditable(swatches); err != kNoError)
            return err;
        // A separate pass, since each swatch is checked against its own model. Three components
        // fit an RGB swatch but not a CMYK one, so a mixed list is refused before any swatch
        // changes.
        for (int32 i = 0; i < swatches.Length(); ++i) {
            InterfacePtr<ISwatchColorData> color(swatches.GetRef(i), ISwatchColorData::kIID);
            if (!Fits(color->GetModel(), components))
                return Refuse(SwatchColor::kBadColorError);
        }
        for (int32 i = 0; i < swatches.Length(); ++i) {
            InterfacePtr<ISwatchColorData> color(swatches.GetRef(i), ISwatchColorData::kIID);
            Paint(swatches.GetRef(i), *color, color->GetModel(), components);
        }
        return kNoError;
    }

    // Does not ask whether the swatches are editable, so this call can also unlock a locked one.
    ErrorCode SetSwatchAttributes(
        const UIDList& swatches, bool16 printsAsSpot, bool16 editable, int32 reserved) const override
    {
        for (int32 i = 0; i < swatches.Length(); ++i)
            if (!InterfacePtr<ISwatchColorData>(swatches.GetRef(i), ISwatchColorData::kIID))
                return Refuse(kGenericFailure);
        for (int32 i = 0; i < swatches.Length(); ++i)
            InterfacePtr<ISwatchColorData>(swatches.GetRef(i), ISwatchColorData::kIID)
                ->SetAttributes(printsAsSpot, editable, reserved);
        return kNoError;
    }

    ErrorCode SetSwatchName(ISwatchPaint* swatch, const VokString& name) const override
    {
        if (!swatch)
            return Refuse(kGenericFailure);
        if (const ErrorCode err = CheckEditable(UIDList(::GetUIDRef(swatch))); err != kNoError)
            return err;
        // The paint takes name and colour together, so the present colour is passed along to keep
        // it.
        swatch->Set(name, swatch->GetRGB());
        return kNoError;
    }

private:
    /// A utility answers its refusal; the global error is the caller's to set.
    static ErrorCode Refuse(ErrorCode err) { return err; }
    // Stops at the first swatch that has no colour data or is locked, each with its own error. An
    // empty list passes.
    static ErrorCode CheckEditable(const UIDList& swatches)
    {
        for (int32 i = 0; i < swatches.Length(); ++i) {
            InterfacePtr<ISwatchColorData> color(swatches.GetRef(i), ISwatchColorData::kIID);
            if (!color)
                return Refuse(kGenericFailure);
            if (!color->IsEditable())
                return Refuse(SwatchColor::kSwatchLockedError);
        }
        return kNoError;
    }
    /// The colour, and the paint that shows it.
    static void Paint(
        const UIDRef& swatch, ISwatchColorData& color, int32 model, const Components& components)
    {
        // Each colour edit comes through here, which keeps the stored components and the shown RGB
        // in step. A swatch without a paint only gets the stored colour.
        color.SetColor(model, components);
        if (InterfacePtr<ISwatchPaint> paint(swatch, ISwatchPaint::kIID); paint)
            paint->Set(paint->GetName(), RGBOf(model, components));
    }
};

class SwatchListUtils final : public CVokUnknown<ISwatchListUtils> {
public:
    explicit SwatchListUtils(Boss* boss)
        : CVokUnknown<ISwatchListUtils>(boss)
    {
    }
    int32 GetColorKind(const UIDRef& swatch) const override
    {
        InterfacePtr<ISwatchColorData> color(swatch, ISwatchColorData::kIID);
        return color ? color->GetKind() : 0;
    }
    // Builds a name from the components, RGB on a scale of 255 and CMYK in percent, rounded. RGB
    // (1, 0.5, 0) gives "R=255 G=128 B=0", and CMYK (0, 0.5, 1, 0) gives "C=0 M=50 Y=100 K=0".
    VokString MakeColorName(const IWorkspaceSwatchData* swatches, int32 model, const Components& components,
        bool16 unique) const override
    {
        const char* letters = model == SwatchColor::kRGBModel ? "RGB" : "CMYK";
        const VokReal scale = model == SwatchColor::kRGBModel ? 255 : 100;
        std::string name;
        // Stops at the end of the letters too, so surplus components are left out of the name.
        for (std::size_t i = 0; i < components.size() && letters[i]; ++i)
            name += (i ? " " : "") + std::string(1, letters[i]) + "="
                + std::to_string(int32(std::lround(components[i] * scale)));
        if (!unique || !swatches)
            return VokString(name);
        std::string candidate = name;
        // The plain name is tried first. If it is taken, numbers follow from 2 until one is free,
        // as in "R=255 G=128 B=0 2".
        for (int32 n = 2; Taken(*swatches, candidate); ++n)
            candidate = name + " " + std::to_string(n);
        return VokString(candidate);
    }

    // The default is the paper swatch of the document's workspace. Without a database, document or
    // swatch data, the UID in the answer is invalid.
    UIDRef GetDefaultSwatchRef(IDataBase* db) const override
    {
        InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
        InterfacePtr<IWorkspaceSwatchData> swatches(document
                ? InterfacePtr<IWorkspaceSwatchData>(document->GetWorkspaceRef(), IWorkspaceSwatchData::kIID)
                : InterfacePtr<IWorkspaceSwatchData>());
        return UIDRef(db, swatches ? swatches->GetReservedSwatchA() : kInvalidUID);
    }

private:
    // Compares the exact text, so names that differ only in case count as different.
    static bool Taken(const IWorkspaceSwatchData& swatches, const std::string& name)
    {
        for (int32 i = 0; i < swatches.CountSwatches(); ++i)
            if (InterfacePtr<ISwatchPaint> paint(swatches.GetSwatchRefAt(i), ISwatchPaint::kIID);
                paint && paint->GetName().GetText() == name)
                return true;
        return false;
    }
};

} // namespace

// Needs the swatch's paint to hold its RGB already, because the colour is worked out from it. A
// swatch without colour data or paint is left alone.
void InitDefaultSwatchColor(IDataBase* db, UID swatch, int32 index)
{
    InterfacePtr<ISwatchColorData> color(db, swatch);
    InterfacePtr<ISwatchPaint> paint(db, swatch);
    if (!color || !paint)
        return;
    const std::span<const DefaultSwatch> defaults = DefaultSwatches();
    // A negative first component means that the table gives no process colour. The default of -1
    // therefore leads to the conversion from RGB, as does an index outside the table.
    if (index >= 0 && std::size_t(index) < defaults.size() && defaults[index].process[0] >= 0) {
        const std::array<VokReal, 4>& p = defaults[index].process;
        color->SetColor(SwatchColor::kCMYKModel, Components(p.begin(), p.end()));
    } else {
        color->SetColor(SwatchColor::kCMYKModel, CMYKOf(paint->GetRGB()));
    }
    // Clearing the editable flag makes later edits of colour or name through ColorEditUtils fail
    // with kSwatchLockedError.
    if (index == kIntentSwatchIndex)
        color->SetAttributes(kFalse, kFalse, SwatchColor::kLockedReserved);
}

// Only the colour data is registered as persistent and has a ReadWrite. The three below keep no
// state to store.
HOST_PERSIST_IMPLEMENTATION(SwatchColorData, kSwatchColorDataImpl);
HOST_IMPLEMENTATION(WorkspaceSwatchData, kWorkspaceSwatchDataImpl);
HOST_IMPLEMENTATION(ColorEditUtils, kColorEditUtilsImpl);
HOST_IMPLEMENTATION(SwatchListUtils, kSwatchListUtilsImpl);
