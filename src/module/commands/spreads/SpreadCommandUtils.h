#pragma once
// What the spread commands share: the document's spread list, subject and page list, and
// restacking the spreads after a change of their order.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/InterfacePtr.h"

class IDataBase;
class IGeometry;
class ISpreadList;
class ISubject;

/// nullptr for a nil database or one whose root has no spread list.
InterfacePtr<ISpreadList> QueryDocumentSpreadList(IDataBase* db);
InterfacePtr<ISubject> QueryDocumentSubject(IDataBase* db);

/// Marks the document's page list stale from that spread index on; nothing without a page list.
void InvalidatePagesFrom(IDataBase* db, int32 spreadIndex);

/// Sends the spread-structure signal for the document of db.
void SignalSpreadStructure(IDataBase* db);

/// Where restacking puts a spread: the move it needs, and its pasteboard bottom once moved.
/// prevBottom is the bottom of the spread before it; the first spread (index 0) ignores it
/// and goes onto the origin.
struct PasteboardSettings;
struct SpreadStackPlace {
    VokPoint delta;
    VokReal bottom = 0;
    bool Moves() const;
};
/// ownBounds, when given, are the bounds the spread answers, already worked out; settings,
/// when given, what its document gives its pasteboard bounds (DocumentPasteboardSettings).
SpreadStackPlace PlaceInStack(IGeometry& spread, int32 index, VokReal prevBottom,
    const VokRect* ownBounds = nullptr, const PasteboardSettings* settings = nullptr);

/// Whether the spreads at index and index + 1 (where there is one) stand where restacking
/// would put them after the spread before them; ownBounds as for PlaceInStack, of the spread at
/// index.
bool StandsStacked(const ISpreadList& spreads, int32 index, const VokRect* ownBounds = nullptr);

/// Restacks the document's spreads from start on (-1: the last spreads.Length() of them)
/// through the stacking command; answers its error.
ErrorCode RestackSpreads(const UIDList& spreads, int32 start);

class INewSpreadCmdData;
/// Sets error 1 and answers it for a request that names no spread list, a negative count, a
/// position other than -1 outside 0 to the spread count, or a spread transform that is not
/// finite or cannot be inverted.
ErrorCode CheckNewSpreadRequest(const INewSpreadCmdData& request);
