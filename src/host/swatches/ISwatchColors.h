#pragma once
// The colour behind a swatch and the utilities that change it: its colour model and
// components, its kind, and the attributes that lock a reserved swatch. A workspace also
// answers which of its swatches are fixed and which swatch holds a colour.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class ISwatchPaint;

namespace SwatchColor {
/// Colour models: red, green and blue; cyan, magenta, yellow and black. Components run from 0 to 1.
inline constexpr int32 kRGBModel = 5;
inline constexpr int32 kCMYKModel = 6;
/// Kinds of swatch: a process colour, a spot colour, a tint and a mixed ink. Process colours,
/// tints and mixed inks follow a change of the document's colour model; spot colours keep theirs.
inline constexpr int32 kProcessColor = 1;
inline constexpr int32 kSpotColor = 2;
inline constexpr int32 kTint = 3;
inline constexpr int32 kMixedInk = 4;
/// The reserved attributes of a swatch that nothing may edit (the intent swatch).
inline constexpr int32 kLockedReserved = 7;
/// Errors of the colour edits.
inline constexpr ErrorCode kSwatchLockedError = 0x1f22;
inline constexpr ErrorCode kBadColorError = 0x1f23;

/// The number of components of a model; 0 for another model.
int32 CountComponents(int32 model);
} // namespace SwatchColor

/// On a swatch: its colour, stored.
class ISwatchColorData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10b01};

    virtual int32 GetModel() const = 0;
    virtual const std::vector<VokReal>& GetComponents() const = 0;
    virtual int32 GetKind() const = 0;
    /// Whether it prints as a spot colour, whether it may be edited, and its reserved attributes.
    virtual bool16 GetPrintsAsSpot() const = 0;
    virtual bool16 IsEditable() const = 0;
    virtual int32 GetReservedAttributes() const = 0;

    virtual void SetColor(int32 model, const std::vector<VokReal>& components) = 0;
    virtual void SetKind(int32 kind) = 0;
    virtual void SetAttributes(bool16 printsAsSpot, bool16 editable, int32 reserved) = 0;
};

/// On a workspace: its swatches as its swatch list holds them, and the fixed ones.
class IWorkspaceSwatchData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1f02};

    virtual int32 CountSwatches() const = 0;
    virtual UIDRef GetSwatchRefAt(int32 index) const = 0;
    /// The paper swatch; this host has no "none" and no registration swatch, so B and C are
    /// kInvalidUID.
    virtual UID GetReservedSwatchA() const = 0;
    virtual UID GetReservedSwatchB() const = 0;
    virtual UID GetReservedSwatchC() const = 0;
    /// The black that the document's intent decides the model of.
    virtual UID GetIntentSwatchUID() const = 0;
    /// The first swatch of the list whose colour is in the model with those components (within
    /// the real tolerance); kInvalidUID when none is.
    virtual UID FindColor(int32 model, const std::vector<VokReal>& components) const = 0;
};

/// Colour edits; each refuses a swatch that is locked (kSwatchLockedError), components that do not
/// fit the model (kBadColorError) or an object without a colour (kGenericFailure) before it
/// changes anything, and answers kNoError else. They set no global error.
class IColorEditUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1f22};

    /// Converts each swatch's colour into the model.
    virtual ErrorCode SetColorModel(const UIDList& swatches, int32 model) const = 0;
    /// Gives each swatch the components, in its present model.
    virtual ErrorCode SetColorComponents(
        const UIDList& swatches, const std::vector<VokReal>& components) const = 0;
    /// Sets the attributes; this also unlocks and locks a reserved swatch.
    virtual ErrorCode SetSwatchAttributes(
        const UIDList& swatches, bool16 printsAsSpot, bool16 editable, int32 reserved) const = 0;
    virtual ErrorCode SetSwatchName(ISwatchPaint* swatch, const VokString& name) const = 0;
};

class ISwatchListUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16108};

    /// The swatch's kind; 0 when it has no colour.
    virtual int32 GetColorKind(const UIDRef& swatch) const = 0;
    /// The name a colour of those components goes by: "C=100 M=0 Y=0 K=0", "R=0 G=255 B=255".
    /// unique: followed by a number when a swatch of the workspace has the name already.
    virtual VokString MakeColorName(const IWorkspaceSwatchData* swatches, int32 model,
        const std::vector<VokReal>& components, bool16 unique) const = 0;
    /// The swatch a new page of the database's document is shown in: its paper swatch
    /// (reserved swatch A); kInvalidUID in a database without a document.
    virtual UIDRef GetDefaultSwatchRef(IDataBase* db) const = 0;
};
