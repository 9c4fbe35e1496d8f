#pragma once
// Swatch look-ups by list position and colour conversion (a utility interface).

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/swatches/ISwatchPaint.h"

class IDocumentNode;
class IScript;
class IScriptRequestData;
class ISwatchList;

class ISwatchUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16106};

    /// The index of the swatch in the swatch list of the document's workspace, or of the
    /// application's workspace for a nullptr document; -1 when it is not in the list.
    virtual int32 FindSwatchIndex(UID swatch, const IDocumentNode* document) const = 0;
    /// The swatch at index of that list; kInvalidUID outside it.
    virtual UID GetSwatchByIndex(int32 index, const IDocumentNode* document) const = 0;
    /// The colour of the swatch; black when the reference names no swatch.
    virtual RGBColor GetSwatchRGB(const UIDRef& swatch) const = 0;
    /// The colour moved towards white by factor (0 keeps it, 1 gives white).
    virtual RGBColor GetPaleRGB(const RGBColor& color, VokReal factor) const = 0;

    /// Scripts name colours by their swatch's name, in the swatch list of the workspace the
    /// target belongs to. Appends the colour under the property: the swatch of that UID, or,
    /// for kInvalidUID, the one at index in that list; kScriptMissingObjectError for neither.
    virtual ErrorCode AddColorReturnValue(
        IScriptRequestData* request, IScript* target, ScriptID property, UID color, int32 index) const = 0;
    /// The swatch that the request's value for the property names. A value that is no name
    /// and a name that no swatch has are reported to the request; out is then kInvalidUID.
    virtual ErrorCode GetColorRequestValue(
        IScriptRequestData* request, IScript* target, ScriptID property, UID& out) const = 0;
};

/// The swatch list of a workspace: the document's for a document, else the application's.
/// Counted; nullptr when there is none.
ISwatchList* QueryWorkspaceSwatchList(const IDocumentNode* document);
