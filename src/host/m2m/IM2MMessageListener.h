#pragma once
// Model-to-model messages: while a transaction changes objects, the host tells listeners about
// each change; a listener keeps private data per object and processes it when the transaction
// ends, before it is committed.
//
// A sub-listener's four message lists ask for messages (1) about the object itself, kind 0;
// (2) about an ancestor of the object; (3) about a child, kind 1, or a deeper descendant,
// kind 2; (4) posted to the object with kind 3. A message posted with kind 1 or 2 matches list 3.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IVokStream;

using M2MMessageID = IDType<struct MessageSpace>;

/// Messages that bracket a stretch of changes during which listeners suspend parts of their work.
inline constexpr M2MMessageID kM2MSuspendMessage{0x5f0f};
inline constexpr M2MMessageID kM2MResumeMessage{0x5f10};
/// A node's children change (about the node).
inline constexpr M2MMessageID kChildrenChangedMessage{0x2c66};
/// An object was added to a parent (about the object).
inline constexpr M2MMessageID kAddedToParentMessage{0x2c67};
/// An object is about to be removed from its parent (about the object).
inline constexpr M2MMessageID kRemovingFromParentMessage{0x2c68};
/// An object is reordered among its siblings (about the object).
inline constexpr M2MMessageID kReorderedMessage{0x2c69};
/// An object gets another parent (about the object).
inline constexpr M2MMessageID kParentChangedMessage{0x2c6a};

/// The message that PreDirty sends for an interface: its ID.
inline M2MMessageID MessageOfInterface(VokIID iid)
{
    return M2MMessageID{iid.Get()};
}

enum M2MKind : int32 { kM2MSelf = 0, kM2MChild = 1, kM2MDescendant = 2, kM2MPosted = 3 };

/// What the host knows of a boss class when a listener filters it.
class IClassInfo {
public:
    virtual ~IClassInfo() = default;
    virtual ClassID GetClass() const = 0;
    virtual bool HasInterface(VokIID iid) const = 0;
};

class IM2MMessageListener : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1d0f1};

    struct Message {
        UIDRef target;
        int32 kind = kM2MSelf;
        M2MMessageID id;
    };

    class MessageHelper {
    public:
        virtual ~MessageHelper() = default;
        virtual IDataBase* GetDataBase() const = 0;
        /// A counted reference to the changed object's boss.
        virtual IVokUnknown* QueryObject() const = 0;
        virtual ClassID GetClassID() const = 0;
        virtual const Message& GetMessage() const = 0;
        /// Posts the current message to target with kind.
        virtual void Post(const IVokUnknown* target, int32 kind) = 0;
        virtual void PostWithID(const IVokUnknown* target, int32 kind, M2MMessageID id) = 0;
        /// True when the current message reached the object by a post, not as a change.
        virtual bool16 IsPostedMessage() const = 0;
    };

    /// Kept by the host for one object; destroyed by the host.
    class PrivateData {
    public:
        virtual ~PrivateData() = default;
        int32 fHostState = 0;
    };

    using ClassFilter = bool16 (*)(const IClassInfo& cls);
    /// Sets the four lists it wants; lists it does not set stay empty.
    using MessageLists
        = void (*)(const M2MMessageID** list1, uint32* count1, const M2MMessageID** list2, uint32* count2,
            const M2MMessageID** list3, uint32* count3, const M2MMessageID** list4, uint32* count4);
    using CreateData = PrivateData* (*)(MessageHelper& helper);
    using SnapshotRead = PrivateData* (*)(const UIDRef& object, IVokStream* stream);

    virtual int32 CountSubListeners() const = 0;
    virtual ClassFilter GetSubListenerFilter(int32 index) const = 0;
    virtual MessageLists GetSubListenerMessages(int32 index) const = 0;
    virtual CreateData GetSubListenerCreateData(int32 index) const = 0;
    virtual SnapshotRead GetSubListenerSnapshotRead(int32 index) const = 0;
};
