/*
 * Collects what listeners want to know about changed objects while a transaction is open, and lets
 * them act on it at its end. A message about an object is routed by its class, list and ID to the
 * sub-listeners that asked for it; each can have one private data per object, made at the first
 * message and handed that message and the later ones. EndTransaction then takes the collected data
 * as a round, orders it by rank and processes it; messages sent meanwhile collect data for a
 * further round. One process-wide dispatcher holds this state behind the M2M functions.
 */
#include "host/m2m/M2M.h"

#include "host/base/FlatMap.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/m2m/CM2MMessageListener.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The order is the format: start marker, host state, the fields that ReadWrite transfers (none by
// default), end marker.
void CM2MMessageListener::myPrivateData::SnapshotWrite(IVokStream* stream)
{
    int32 marker = kM2MSnapshotStartMarker;
    stream->XferInt32(marker);
    stream->XferInt32(fHostState);
    ReadWrite(stream);
    marker = kM2MSnapshotEndMarker;
    stream->XferInt32(marker);
}

namespace {

using PrivateDataPtr = std::unique_ptr<CM2MMessageListener::myPrivateData>;

class ClassInfo final : public IClassInfo {
public:
    explicit ClassInfo(ClassID cls)
        : fClass(cls)
    {
    }
    ClassID GetClass() const override { return fClass; }
    bool HasInterface(VokIID iid) const override { return TheObjectModel().ClassHasInterface(fClass, iid); }

private:
    ClassID fClass;
};

enum ListIndex { kAboutSelf = 0, kAboutAncestor = 1, kAboutDescendant = 2, kPosted = 3, kListCount };

struct SubListener {
    InterfacePtr<IM2MMessageListener> listener;
    IM2MMessageListener::ClassFilter filter;
    IM2MMessageListener::CreateData create;
    std::vector<M2MMessageID> lists[kListCount];

    bool Wants(ListIndex list, M2MMessageID id) const
    {
        const auto& l = lists[list];
        return std::find(l.begin(), l.end(), id) != l.end();
    }
};

// The data lives on the heap, so the vector may grow or be sorted while the data object itself
// stays at its address.
struct Pending {
    UIDRef object;
    ClassID cls;
    int32 sub;
    PrivateDataPtr data;
    /// The class's processing rank, set when a round begins.
    int32 rank = 0;
};

// One object's data for one sub-listener.
struct DataKey {
    const IDataBase* db = nullptr;
    uint32 uid = 0;
    int32 sub = 0;
    bool operator==(const DataKey&) const = default;
};
struct DataKeyHash {
    // The shifted parts may overlap, so unlike keys can share a hash; the comparison of all three
    // fields tells them apart.
    uint64 operator()(const DataKey& k) const
    {
        return (uint64(std::uintptr_t(k.db)) >> 4) ^ (uint64(k.uid) << 8) ^ uint64(uint32(k.sub)) << 40;
    }
};

// A message about a class through one list.
struct RouteKey {
    uint32 cls = 0;
    uint32 id = 0;
    int32 list = 0;
    bool operator==(const RouteKey&) const = default;
};
struct RouteKeyHash {
    uint64 operator()(const RouteKey& k) const
    {
        return (uint64(k.cls) << 32 | k.id) ^ uint64(uint32(k.list)) << 29;
    }
};

class Dispatcher {
public:
    void AddListener(const IVokUnknown* obj)
    {
        InterfacePtr<IM2MMessageListener> listener(obj, IM2MMessageListener::kIID);
        if (!listener)
            return;
        for (int32 i = 0; i < listener->CountSubListeners(); ++i) {
            SubListener sub{
                listener, listener->GetSubListenerFilter(i), listener->GetSubListenerCreateData(i), {}};
            const M2MMessageID* lists[kListCount] = {};
            uint32 counts[kListCount] = {};
            if (auto messages = listener->GetSubListenerMessages(i))
                messages(&lists[kAboutSelf], &counts[kAboutSelf], &lists[kAboutAncestor],
                    &counts[kAboutAncestor], &lists[kAboutDescendant], &counts[kAboutDescendant],
                    &lists[kPosted], &counts[kPosted]);
            // The IDs are copied, so dispatch does not go back to the listener's arrays; a list
            // still null was not set and stays empty.
            for (int32 l = 0; l < kListCount; ++l)
                if (lists[l])
                    sub.lists[l].assign(lists[l], lists[l] + counts[l]);
            fSubs.push_back(std::move(sub));
        }
        Reroute();
    }

    // The listener's sub-listeners go, with what they collected; the others keep theirs.
    void RemoveListener(const IVokUnknown* obj)
    {
        InterfacePtr<IM2MMessageListener> listener(obj, IM2MMessageListener::kIID);
        if (!listener)
            return;
        // Maps each old number to its new one, -1 for one that goes: with two sub-listeners of A
        // before one of B, removing A gives -1, -1, 0, and B's pending data goes from 2 to 0.
        std::vector<int32> renumbered(fSubs.size(), -1);
        std::vector<SubListener> kept;
        for (std::size_t i = 0; i < fSubs.size(); ++i) {
            if (fSubs[i].listener.get() == listener.get())
                continue;
            renumbered[i] = int32(kept.size());
            kept.push_back(std::move(fSubs[i]));
        }
        fSubs = std::move(kept);
        std::vector<Pending> pending;
        for (Pending& p : fPending) {
            if (renumbered[std::size_t(p.sub)] < 0)
                continue;
            p.sub = renumbered[std::size_t(p.sub)];
            pending.push_back(std::move(p));
        }
        fPending = std::move(pending);
        // A round under way still holds the old numbers, so it can no longer be searched by key;
        // for its rest LaterInBatch answers false.
        fBatch = nullptr;
        fIndex.Clear();
        for (std::size_t i = 0; i < fPending.size(); ++i)
            fIndex[KeyOf(fPending[i].object, fPending[i].sub)] = i;
        Reroute();
    }

    void RemoveAll()
    {
        fBatch = nullptr;
        fPending.clear();
        fIndex.Clear();
        fSubs.clear();
        Reroute();
    }

    void SetRank(std::function<int32(ClassID)> rank) { fRank = std::move(rank); }

    // Delivers to the object itself first, then to its ancestors from the parent up, then to its
    // descendants, a parent before its children.
    void Send(const Boss& object, M2MMessageID id)
    {
        const UIDRef ref = object.GetRef();
        const ClassID cls = object.GetClass();
        // The route says too whether some sub-listener hears the message from the ancestors or
        // the descendants: the hierarchy is walked only then.
        const Routed& route = Route(cls, kAboutSelf, id);
        const bool up = route.up;
        const bool down = route.down;
        DeliverToRoute(route, ref, cls, {ref, kM2MSelf, id});
        if (!up && !down)
            return;
        // The caller holds the object, which the walks only read.
        const auto* node = static_cast<const IHierarchy*>(object.FindInterface(IHierarchy::kIID));
        if (!node)
            return;
        if (up)
            DeliverToAncestors(*node, ref, id);
        if (down)
            DeliverToDescendants(*node, ref, id, 0);
    }

    // Ancestors hear of a child (kind 1) or a deeper descendant (kind 2).
    void SendToAncestors(const Boss& object, M2MMessageID id)
    {
        if (!AnyWants(kAboutDescendant, id))
            return;
        InterfacePtr<IHierarchy> node(&object, IHierarchy::kIID);
        if (node)
            DeliverToAncestors(*node, object.GetRef(), id);
    }

    // With parent P and grandparent G, P hears kind 1 at depth 1 and G kind 2 at depth 2. The walk
    // ends at a missing boss, at one without a hierarchy, which still hears the message, or after
    // 63 ancestors.
    void DeliverToAncestors(const IHierarchy& node, const UIDRef& ref, M2MMessageID id)
    {
        int32 depth = 1;
        for (UID parent = node.GetParentUID(); parent != kInvalidUID && depth < kMaxDepth; ++depth) {
            Boss* boss = ref.GetDataBase()->FindBoss(parent);
            if (!boss)
                break;
            DeliverToList(boss->GetRef(), boss->GetClass(), kAboutDescendant,
                {ref, depth == 1 ? kM2MChild : kM2MDescendant, id});
            const auto* up = static_cast<const IHierarchy*>(boss->FindInterface(IHierarchy::kIID));
            parent = up ? up->GetParentUID() : kInvalidUID;
        }
    }

    // A Helper copies fPosting for IsPostedMessage. The former value is put back, so the end of a
    // nested post does not end the outer one.
    void Post(const UIDRef& target, int32 kind, M2MMessageID id, const UIDRef& about)
    {
        const bool wasPosting = std::exchange(fPosting, true);
        PostNow(target, kind, id, about);
        fPosting = wasPosting;
    }

    void PostNow(const UIDRef& target, int32 kind, M2MMessageID id, const UIDRef& about)
    {
        Boss* boss = target.GetDataBase() ? target.GetDataBase()->FindBoss(target.GetUID()) : nullptr;
        if (!boss)
            return;
        DeliverToList(target, boss->GetClass(), PostedList(kind), {about, kind, id});
    }

    // Looks up the route a post would take but only reads: first the data collected, then the rest
    // of the running round.
    bool IsWaiting(const UIDRef& target, int32 kind, M2MMessageID id)
    {
        Boss* boss = target.GetDataBase() ? target.GetDataBase()->FindBoss(target.GetUID()) : nullptr;
        if (!boss)
            return false;
        bool heard = false;
        for (int32 sub : Route(boss->GetClass(), PostedList(kind), id).subs) {
            const DataKey key = KeyOf(target, sub);
            if (!fIndex.Find(key) && !LaterInBatch(key))
                return false;
            heard = true;
        }
        return heard;
    }

    // Each turn takes what is collected as one round, and processing it may collect more. Rounds 0
    // to 63 run; data still waiting after them is dropped. What earlier rounds did is not undone
    // here.
    ErrorCode EndTransaction(bool failing)
    {
        if (failing) {
            Drop();
            return kNoError;
        }
        for (int32 round = 0; !fPending.empty(); ++round) {
            if (round >= M2M::kMaxRounds) {
                Drop();
                return kMessageRoundsExhaustedError;
            }
            // Emptied along with its index, so a message sent by Process makes new data for the
            // next round instead of reaching data of this one, even for the same object.
            std::vector<Pending> batch = std::move(fPending);
            fPending.clear();
            fIndex.Clear();
            RankEach(batch);
            // Stable, so data of equal rank keeps the order in which it was collected.
            std::stable_sort(batch.begin(), batch.end(),
                [](const Pending& a, const Pending& b) { return a.rank < b.rank; });
            fBatch = &batch;
            fBatchFound.Clear();
            for (std::size_t i = 0; i < batch.size(); ++i) {
                fBatchNext = i + 1;
                // An earlier Process may have deleted the object. A non-zero result from one data
                // does not keep the next from running.
                if (batch[i].object.ExistsInDB())
                    batch[i].data->Process();
            }
            fBatch = nullptr;
        }
        return kNoError;
    }

private:
    static constexpr int32 kMaxDepth = 64;

    // Lives on the stack of Deliver for one delivery, so a listener must not keep it. It copies
    // the posting flag, which later posts therefore cannot alter.
    class Helper final : public IM2MMessageListener::MessageHelper {
    public:
        Helper(Dispatcher& d, const UIDRef& object, ClassID cls, const IM2MMessageListener::Message& message)
            : fDispatcher(d)
            , fObject(object)
            , fClass(cls)
            , fMessage(message)
            , fPosted(d.fPosting)
        {
        }
        IDataBase* GetDataBase() const override { return fObject.GetDataBase(); }
        IVokUnknown* QueryObject() const override { return fObject.Instantiate(IID_ICONTROLLINGUNKNOWN); }
        ClassID GetClassID() const override { return fClass; }
        const IM2MMessageListener::Message& GetMessage() const override { return fMessage; }
        void Post(const IVokUnknown* target, int32 kind) override { PostWithID(target, kind, fMessage.id); }
        void PostWithID(const IVokUnknown* target, int32 kind, M2MMessageID id) override
        {
            // The message keeps naming the object it was first about: when a child's change is
            // posted to its page, GetMessage().target there is still the child.
            fDispatcher.Post(GetUIDRef(target), kind, id, fMessage.target);
        }
        bool16 IsPostedMessage() const override { return fPosted ? kTrue : kFalse; }

    private:
        Dispatcher& fDispatcher;
        UIDRef fObject;
        ClassID fClass;
        IM2MMessageListener::Message fMessage;
        bool fPosted;
    };

    static DataKey KeyOf(const UIDRef& object, int32 sub)
    {
        return {object.GetDataBase(), object.GetUID().Get(), sub};
    }

    // Whether the round under way holds data for key that it has yet to process. A key is
    // looked for in the round once, at its first question: a round is asked about few.
    bool LaterInBatch(const DataKey& key)
    {
        if (!fBatch)
            return false;
        std::size_t* found = fBatchFound.Find(key);
        if (!found) {
            const auto at = std::find_if(fBatch->begin(), fBatch->end(),
                [&](const Pending& p) { return KeyOf(p.object, p.sub) == key; });
            // A miss is stored too, as kNowhere, so a key absent from the round is searched for
            // only once.
            found = &fBatchFound[key];
            *found = at == fBatch->end() ? kNowhere : std::size_t(at - fBatch->begin());
        }
        // With the data at position 1 being processed, fBatchNext is 2: a key at 2 still waits,
        // keys at 0 and 1 do not. kNowhere is the largest value and would pass the second test
        // alone.
        return *found != kNowhere && *found >= fBatchNext;
    }

    static constexpr std::size_t kNowhere = ~std::size_t(0);

    // Posted kinds 1 and 2 both go to the descendant list; no kind leads to kAboutAncestor, which
    // only a sent message reaches.
    static ListIndex PostedList(int32 kind)
    {
        return kind == kM2MPosted ? kPosted : kind == kM2MSelf ? kAboutSelf : kAboutDescendant;
    }

    int32 Rank(ClassID cls) const { return fRank ? fRank(cls) : 0; }

    // The rank of each data, asked once for each class of the round: the sort compares each
    // data many times, and a round holds data of a few classes.
    void RankEach(std::vector<Pending>& batch) const
    {
        std::vector<std::pair<ClassID, int32>> known;
        for (Pending& p : batch) {
            auto it
                = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == p.cls; });
            if (it == known.end())
                it = known.insert(known.end(), {p.cls, Rank(p.cls)});
            p.rank = it->second;
        }
    }

    bool AnyWants(ListIndex list, M2MMessageID id) const
    {
        const auto& ids = fWanted[list];
        return std::binary_search(ids.begin(), ids.end(), id);
    }

    // The sub-listeners, in order, that accept a class and ask for a message in a list; and
    // whether any sub-listener asks for the message from an object's ancestors (up) or its
    // descendants (down).
    struct Routed {
        std::vector<int32> subs;
        bool up = false;
        bool down = false;
    };

    // After the sub-listeners change: what each list asks for, and no route worked out before.
    void Reroute()
    {
        for (int32 l = 0; l < kListCount; ++l) {
            auto& ids = fWanted[l];
            ids.clear();
            for (const SubListener& sub : fSubs)
                ids.insert(ids.end(), sub.lists[l].begin(), sub.lists[l].end());
            // With one sub-listener asking for 7 and 3 and another for 3, the list becomes 3, 7:
            // sorted for the binary search in AnyWants, each ID once.
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        }
        fAccepting.clear();
        // fRoutes points into fRouteLists, so the two are emptied together.
        fRoutes.Clear();
        fRouteLists.clear();
    }

    // The route of id about cls through list. The answer stays where it is while routes are
    // added, since delivering a message may post another.
    // Inline: it is asked for each message and each ancestor the message reaches, and all but
    // the first of those questions find the route made.
    const Routed& Route(ClassID cls, ListIndex list, M2MMessageID id)
    {
        const RouteKey key{cls.Get(), id.Get(), list};
        if (const Routed** found = fRoutes.Find(key)) [[likely]]
            return **found;
        return MakeRoute(key, cls, list, id);
    }

    // A route is kept even when no sub-listener wants the message, so later questions end at the
    // lookup in Route. A deque leaves its elements in place when it grows at the end, so the
    // stored address holds until Reroute.
    [[gnu::noinline]] const Routed& MakeRoute(
        const RouteKey& key, ClassID cls, ListIndex list, M2MMessageID id)
    {
        Routed& route = fRouteLists.emplace_back();
        for (int32 sub : Accepting(cls))
            if (fSubs[std::size_t(sub)].Wants(list, id))
                route.subs.push_back(sub);
        // Not tied to cls: these say only that some sub-listener asks for the ID, not that it
        // accepts the classes up or down the hierarchy.
        route.up = AnyWants(kAboutDescendant, id);
        route.down = AnyWants(kAboutAncestor, id);
        fRoutes[key] = &route;
        return route;
    }

    // Filters are asked once per class and the answer is kept until the sub-listeners change, so a
    // filter must depend on the class alone. A sub-listener without a filter accepts nothing.
    const std::vector<int32>& Accepting(ClassID cls)
    {
        auto it = fAccepting.find(cls);
        if (it != fAccepting.end())
            return it->second;
        std::vector<int32> subs;
        const ClassInfo info(cls);
        for (std::size_t i = 0; i < fSubs.size(); ++i)
            if (fSubs[i].filter && fSubs[i].filter(info))
                subs.push_back(int32(i));
        return fAccepting.emplace(cls, std::move(subs)).first->second;
    }

    void DeliverToList(
        const UIDRef& object, ClassID cls, ListIndex list, const IM2MMessageListener::Message& m)
    {
        DeliverToRoute(Route(cls, list, m.id), object, cls, m);
    }

    void DeliverToRoute(
        const Routed& route, const UIDRef& object, ClassID cls, const IM2MMessageListener::Message& m)
    {
        for (int32 sub : route.subs)
            Deliver(object, cls, sub, m);
    }

    // The message names the changed ancestor, not the descendant that hears it, though the kind is
    // 0 as for the object itself. Below 64 levels the walk stops.
    void DeliverToDescendants(const IHierarchy& node, const UIDRef& about, M2MMessageID id, int32 depth)
    {
        if (depth >= kMaxDepth)
            return;
        for (int32 i = 0; i < node.GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> child(node.QueryChild(i));
            if (!child)
                continue;
            Boss* boss = GetBoss(child.get());
            DeliverToList(boss->GetRef(), boss->GetClass(), kAboutAncestor, {about, kM2MSelf, id});
            DeliverToDescendants(*child, about, id, depth + 1);
        }
    }

    // The message that creates an object's data is also handed to that data.
    void Deliver(const UIDRef& object, ClassID cls, int32 sub, const IM2MMessageListener::Message& m)
    {
        Helper helper(*this, object, cls, m);
        const DataKey key = KeyOf(object, sub);
        if (const std::size_t* at = fIndex.Find(key)) {
            fPending[*at].data->HandleMessage(helper);
            return;
        }
        // Null is a valid answer: nothing is stored, and the next message asks again.
        IM2MMessageListener::PrivateData* made = fSubs[std::size_t(sub)].create(helper);
        if (!made)
            return;
        PrivateDataPtr data(static_cast<CM2MMessageListener::myPrivateData*>(made));
        // HandleMessage may post and make fPending grow, so the data is called through its own
        // address. The key is entered before the call, so that a message back to the same object
        // finds this data instead of making a second.
        auto* raw = data.get();
        fIndex[key] = fPending.size();
        fPending.push_back({object, cls, sub, std::move(data)});
        raw->HandleMessage(helper);
    }

    void Drop()
    {
        fPending.clear();
        fIndex.Clear();
    }

    std::vector<SubListener> fSubs;
    // Each list's message IDs that some sub-listener asks for, sorted.
    std::vector<M2MMessageID> fWanted[kListCount];
    std::unordered_map<ClassID, std::vector<int32>> fAccepting;
    FlatMap<RouteKey, const Routed*, RouteKeyHash> fRoutes;
    std::deque<Routed> fRouteLists;
    std::vector<Pending> fPending;
    FlatMap<DataKey, std::size_t, DataKeyHash> fIndex;
    // The round being processed (none when none is), where the keys asked about lie in it, and
    // the position after the data being processed.
    std::vector<Pending>* fBatch = nullptr;
    FlatMap<DataKey, std::size_t, DataKeyHash> fBatchFound;
    std::size_t fBatchNext = 0;
    std::function<int32(ClassID)> fRank;
    bool fPosting = false;
};

Dispatcher& D()
{
    static Dispatcher dispatcher;
    return dispatcher;
}

} // namespace

namespace {
M2M::Tap& TheTap()
{
    static M2M::Tap tap;
    return tap;
}
} // namespace

// The tap comes before the transaction check, so it hears changes that no listener does; an object
// without a database reaches neither.
void M2M::Send(const Boss& object, M2MMessageID id)
{
    if (!object.GetDataBase())
        return;
    if (const Tap& tap = TheTap())
        tap(object.GetRef(), id);
    if (Transaction::IsOpen())
        D().Send(object, id);
}

void M2M::SendToAncestors(const Boss& object, M2MMessageID id)
{
    if (object.GetDataBase() && Transaction::IsOpen())
        D().SendToAncestors(object, id);
}

void M2M::Send(const UIDRef& object, M2MMessageID id)
{
    if (Boss* boss = object.GetDataBase() ? object.GetDataBase()->FindBoss(object.GetUID()) : nullptr)
        Send(*boss, id);
}

M2M::Tap M2M::SetTap(Tap tap)
{
    return std::exchange(TheTap(), std::move(tap));
}

// The target is also what the message is about, unlike in a helper's post, which keeps the
// original object.
void M2M::Post(const UIDRef& target, int32 kind, M2MMessageID id)
{
    if (Transaction::IsOpen())
        D().Post(target, kind, id, target);
}

bool M2M::IsWaiting(const UIDRef& target, int32 kind, M2MMessageID id)
{
    return Transaction::IsOpen() && D().IsWaiting(target, kind, id);
}

void M2M::AddListener(const IVokUnknown* listener)
{
    D().AddListener(listener);
}

namespace {
// A function-local static, so that static initializers in other source files can declare classes
// before this file's own statics are set up.
std::vector<ClassID>& DeclaredListenerClasses()
{
    static std::vector<ClassID> classes;
    return classes;
}
} // namespace

bool M2M::DeclareListenerClasses(std::initializer_list<ClassID> classes)
{
    auto& declared = DeclaredListenerClasses();
    declared.insert(declared.end(), classes.begin(), classes.end());
    return true;
}

// Goes through the whole list at each call, so a second call makes and adds another boss of each
// class.
void M2M::AttachDeclaredListeners()
{
    for (ClassID cls : DeclaredListenerClasses()) {
        InterfacePtr<IVokUnknown> listener(CreateObject(cls, IM2MMessageListener::kIID));
        if (listener)
            AddListener(listener.get());
    }
}

void M2M::RemoveListener(const IVokUnknown* listener)
{
    D().RemoveListener(listener);
}

void M2M::RemoveAllListeners()
{
    D().RemoveAll();
}

void M2M::SetProcessingRank(std::function<int32(ClassID)> rank)
{
    D().SetRank(std::move(rank));
}

// Further rounds need the transaction to be still open here: Send and Post pass nothing to the
// listeners once IsOpen is false, so changes made by Process would then collect no data.
ErrorCode M2M::EndTransaction(bool failing)
{
    return D().EndTransaction(failing);
}
