#pragma once
// The spread layers that a document's layer list asks of its spreads, and the document's
// first layers.

#include "host/db/UIDRef.h"

class IDataBase;
class ILayerList;

/// Gives the spread the content and guide layers it lacks and puts its layers in the order
/// the list asks for; children that belong to no listed layer follow, in their order.
void ArrangeSpreadLayers(const UIDRef& spread, const ILayerList& layers);
/// The same for every spread and master spread of the document in db.
void ArrangeAllSpreadLayers(IDataBase* db, const ILayerList& layers);
/// Makes a new document's hidden pages layer and its first layer; false when they cannot be made.
bool MakeDocumentLayers(IDataBase* db);
