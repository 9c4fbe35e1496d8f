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
};
