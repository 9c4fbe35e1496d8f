#pragma once
// Announcing changes of the model: on an object's subject, on a document's, and the change
// of a spread's or page's bounds.

#include "host/base/IDs.h"
#include "host/om/IVokUnknown.h"

class ICommand;
class IDataBase;
class ISpread;
class ISubject;
class LazyNotificationData;

/// Announced on a spread's subject when its own bounds changed.
inline constexpr ClassID kSpreadGeometryChangedMessage{0x16c8};
/// Announced on a spread's subject when the bounds of one of its pages changed.
inline constexpr ClassID kPageGeometryChangedMessage{0x55b};
/// Announced on a document's subject when the geometry of its pages changed as a whole.
inline constexpr ClassID kDocumentGeometryChangedMessage{0x10b02};

class IDocumentNode;

class IModelChangeUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c2f};

    /// A model change on subject, or, when subject is nil, on the subject of db's root.
    virtual void AnnounceModelChange(ISubject* subject, IDataBase* db, ClassID change, VokIID protocol,
        ICommand* command, LazyNotificationData* data) const = 0;
    /// A model change on the subject of db's root (the document).
    virtual void AnnounceDatabaseChange(IDataBase* db, ClassID change, VokIID protocol, ICommand* command,
        LazyNotificationData* data) const = 0;
    /// Tells the spread's listeners that its bounds changed, or, with pageChanged, those of
    /// one of its pages: kSpreadGeometryChangedMessage or kPageGeometryChangedMessage on the
    /// spread's subject, on the geometry protocol. Nothing for a nil spread.
    virtual void NoteGeometryChange(ISpread* spread, bool16 pageChanged) const = 0;

    /// What NoteDocumentChange tells: the size or scale of every page changed.
    static constexpr int32 kAllPagesResized = 0;
    /// Tells the document's observers of geometry that its pages changed as a whole:
    /// kDocumentGeometryChangedMessage on the document's subject, on the geometry protocol.
    /// Nothing for a nil document.
    virtual void NoteDocumentChange(const IDocumentNode* document, int32 kind) const = 0;
};
