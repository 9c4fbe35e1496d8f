#pragma once
// On a document: tells the model-to-model listeners that an object of the document changed,
// as a message about the object. Outside a transaction nobody hears it.

#include "host/db/UIDRef.h"
#include "host/m2m/IM2MMessageListener.h"
#include "host/om/IVokUnknown.h"

class IDocumentItemNotifier : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16132};

    /// Sends id as a message about the item. Nothing for an item that is not alive.
    virtual void NoteItem(const UIDRef& item, M2MMessageID id) = 0;
    /// Sends id as a message about the boss of object. Nothing for nullptr.
    virtual void NoteObject(const IVokUnknown* object, M2MMessageID id) = 0;
    /// The item's bounds changed: its geometry's message.
    virtual void NoteResized(const UIDRef& item) = 0;
};
