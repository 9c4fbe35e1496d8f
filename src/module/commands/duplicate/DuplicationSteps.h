#pragma once
// Steps that the duplicate-spread and duplicate-page commands share: holding the target
// document in its filling mode, lining the copies up with the target's pages, and carrying
// over masters and the binding location.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/InterfacePtr.h"

class IDataBase;
class IDocumentModeData;
class ISpread;

/// Holds the document in kDocumentModeFilling while spreads of it are filled, when it was in
/// kDocumentModeNormal, and switches it back on every way out. Nothing for a document without
/// a mode.
class DocumentFillingMode {
public:
    explicit DocumentFillingMode(IDataBase* db);
    ~DocumentFillingMode();
    DocumentFillingMode(const DocumentFillingMode&) = delete;
    DocumentFillingMode& operator=(const DocumentFillingMode&) = delete;

    /// Switches back now; the destructor then does nothing.
    void End();

private:
    InterfacePtr<IDocumentModeData> fMode;
};

/// The spread's ISpread when the reference names one in a database; else nullptr.
InterfacePtr<ISpread> QuerySpreadOf(const UIDRef& spread);

/// The left edge of the page in its spread's coordinates (stroke bounds).
VokReal PageLeftEdge(const UIDRef& page);

/// The top edge of the page in its spread's coordinates (stroke bounds).
VokReal PageTopEdge(const UIDRef& page);

/// Moves the copies down by dy, locked ones too: copies of the items of a page that stands
/// higher or lower in its spread than the page that receives them then stand on that page as
/// on the source. Nothing for |dy| below the tolerance. Answers the move's error.
ErrorCode MoveCopiesDown(const UIDList& copies, VokReal dy);

/// Moves the copies (items of the target spread, the pages' layer left out) by dx: copies made
/// where the source page stood then stand on the target page. The target's own items stay
/// where they are. Nothing for |dx| below the tolerance. Answers the global error.
ErrorCode MoveCopiesOnto(const UIDRef& target, const UIDList& copies, VokReal dx);

/// Applies to the target page the master that the source page shows, with its overlay. In
/// another document the master of the same name is used, made there when missing. Nothing
/// when the source page shows none. Answers the master command's error (or the one left by
/// finding the master).
ErrorCode CopyPageMaster(const UIDRef& sourcePage, const UIDRef& targetPage);

/// Gives the target spread the source spread's binding location, unless it has it already or
/// the target is a master spread. The command's error is left for the caller to judge.
void CopyBindingLocation(const UIDRef& sourceSpread, const UIDRef& targetSpread);
