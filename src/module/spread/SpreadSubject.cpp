/*
 * Relays a spread's changes to the subject at the root of its database, after the spread's own
 * observers have been told. Both kinds of notification find that subject through one private
 * lookup, and origin goes on exactly as it was received.
 */
#include "host/db/IDataBase.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/CPersistSubject.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <memory>

/// The spread's subject: its own observers hear every change, and the document's observers
/// hear it too, with the spread as the origin, unless the spread is muted.
class SpreadSubject final : public CPersistSubject {
public:
    explicit SpreadSubject(Boss* boss)
        : CPersistSubject(boss)
    {
    }

    void Change(ISubject* origin, ClassID change, VokIID protocol, void* changedBy) override
    {
        CPersistSubject::Change(origin, change, protocol, changedBy);
        // Muting is read after the spread's own broadcast here, but before it in ModelChange.
        if (IsMuted())
            return;
        InterfacePtr<ISubject> document = DocumentSubject();
        if (document)
            document->Change(origin, change, protocol, changedBy);
    }

    void ModelChange(ISubject* origin, ClassID change, VokIID protocol, void* changedBy,
        LazyNotificationData* data) override
    {
        InterfacePtr<ISubject> document;
        std::unique_ptr<LazyNotificationData> copy;
        if (!IsMuted()) {
            document = DocumentSubject();
            // Cloned before the base call gets data, so the document is handed a separate object,
            // freed when this method returns; null data stays null.
            if (data)
                copy = data->Clone();
        }
        CPersistSubject::ModelChange(origin, change, protocol, changedBy, data);
        if (document)
            document->ModelChange(origin, change, protocol, changedBy, copy.get());
    }

    ~SpreadSubject() override = default;

private:
    InterfacePtr<ISubject> DocumentSubject() const
    {
        IDataBase* db = ::GetDataBase(this);
        // A subject that is itself the root gets no target, as forwarding would call it again
        // without end.
        if (!db || db->GetRootUID() == ::GetUID(this))
            return {};
        return InterfacePtr<ISubject>(db, db->GetRootUID());
    }
};

REGISTER_IMPLEMENTATION(SpreadSubject, kSpreadSubjectImpl);
