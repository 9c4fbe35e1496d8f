#pragma once
// The view of the front layout window on a document, for the script methods and properties
// that bring what they changed into view.

#include "host/db/IDataBase.h"
#include "host/om/InterfacePtr.h"
#include "host/views/ILayoutControl.h"

class IDocumentNode;

/// The view of the front layout window on the document of db; nothing when no window is open
/// on it.
InterfacePtr<ILayoutControl> QueryFrontLayoutView(IDataBase* db);

/// Brings the front view on the document back to its page after a change of the page shape,
/// and fits it again when it fits its page, spread or pasteboard. Nothing while the
/// document's views are not to follow its changes, or when no window is open on it.
void RefitFrontLayoutView(const IDocumentNode* document);
