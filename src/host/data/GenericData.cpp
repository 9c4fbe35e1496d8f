// The host's generic data. Command data is not stored; the stored flags mark themselves
// before they change, monitored (undone) or not.

#include "host/data/DataImplIDs.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IBoolListData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IMovePageOptionData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/IPointValueData.h"
#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IVokStream.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/CPersistDontSnapshotInterface.h"

namespace {

// How a flag announces a change: not at all, through PreDirty so that an open transaction records
// its bytes for undo, or through PreDirtyUnmonitored for flags that are stored but not undone.
enum class Marking { kNone, kMonitored, kUnmonitored };

// One flag whose start value and marking are fixed at compile time, so each combination is a type
// of its own that can be registered under several implementation IDs.
template <bool16 kStart, Marking kMarking> class BoolData final : public CVokUnknown<IBoolData> {
public:
    explicit BoolData(Boss* boss)
        : CVokUnknown<IBoolData>(boss)
    {
    }

    void Set(bool16 value) override
    {
        // Setting the value it already holds returns before any marking, so it neither modifies
        // the database nor adds a change to the transaction.
        if (value == fValue)
            return;
        // The mark must come before the assignment. A transaction records the slot's bytes as they
        // stand at that moment: for a flag going from 0 to 1 it keeps 0, which undo reads back.
        // Marked afterwards, it would keep 1 and undo would change nothing.
        if constexpr (kMarking == Marking::kMonitored)
            PreDirty();
        else if constexpr (kMarking == Marking::kUnmonitored)
            PreDirtyUnmonitored(this);
        fValue = value;
    }
    bool16 Get() const override { return fValue; }

    // The same call stores, loads, undoes and redoes the flag. A read from a failed stream gives
    // 0, also for a type that starts true. The ID is ignored because the bytes are the same under
    // each one.
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferBool16(fValue); }

private:
    bool16 fValue = kStart;
};

// One number, kStart until set, under any of the interfaces that carry one.
template <class I, int32 kStart> class Int32Data final : public CVokUnknown<I> {
public:
    explicit Int32Data(Boss* boss)
        : CVokUnknown<I>(boss)
    {
    }
    // Takes the number without a range check and marks nothing, as the types made from this
    // template are registered as not persistent.
    void Set(int32 value) override { fValue = value; }
    int32 Get() const override { return fValue; }

private:
    // A start of -1, as in UnsetInt32ValueData, lets a reader tell a number that was never set
    // from a 0 that was.
    int32 fValue = kStart;
};

// The three setters write the same reference, so the last call wins, whichever form it used.
class TargetRefData final : public CVokUnknown<ITargetRefData> {
public:
    explicit TargetRefData(Boss* boss)
        : CVokUnknown<ITargetRefData>(boss)
    {
    }
    void Set(const UIDRef& target) override { fRef = target; }
    // Works the reference out at once; obj itself is not kept.
    void SetObject(const IVokUnknown* obj) override { fRef = ::GetUIDRef(obj); }
    void SetDataBaseUID(IDataBase* db, UID uid) override { fRef = UIDRef(db, uid); }
    UIDRef GetRef() const override { return fRef; }
    IDataBase* GetDataBase() const override { return fRef.GetDataBase(); }
    UID GetUID() const override { return fRef.GetUID(); }

private:
    UIDRef fRef;
};

// Set replaces the reference and the object together, so a reader never sees the object of one
// call beside the reference of another.
class ObjectRefData final : public CVokUnknown<IObjectRefData> {
public:
    explicit ObjectRefData(Boss* boss)
        : CVokUnknown<IObjectRefData>(boss)
    {
    }
    void Set(const UIDRef& ref, const IVokUnknown* object) override
    {
        fRef = ref;
        // Holds the controlling interface of the object's boss, whichever of its interfaces was
        // passed in. The assignment gives up the object held before.
        fObject = InterfacePtr<IVokUnknown>(object, IID_ICONTROLLINGUNKNOWN);
    }
    // Good until the next Set or the end of this data; a caller that needs the object longer must
    // take a reference of its own.
    IVokUnknown* GetObject() const override { return fObject.get(); }
    UIDRef GetRef() const override { return fRef; }

private:
    UIDRef fRef;
    InterfacePtr<IVokUnknown> fObject;
};

class UIDListData final : public CVokUnknown<IUIDListData> {
public:
    explicit UIDListData(Boss* boss)
        : CVokUnknown<IUIDListData>(boss)
    {
    }
    void Set(const UIDList& list) override { fList = list; }
    // Refers to the list inside this object, so a later Set changes what the caller sees; copy it
    // to keep the old one.
    const UIDList& GetList() const override { return fList; }
    IDataBase* GetDataBase() const override { return fList.GetDataBase(); }

private:
    UIDList fList;
};

class StringValueData final : public CVokUnknown<IStringValueData> {
public:
    explicit StringValueData(Boss* boss)
        : CVokUnknown<IStringValueData>(boss)
    {
    }
    void Set(const VokString& value) override { fValue = value; }
    const VokString& Get() const override { return fValue; }

private:
    VokString fValue;
};

class PointValueData final : public CVokUnknown<IPointValueData> {
public:
    explicit PointValueData(Boss* boss)
        : CVokUnknown<IPointValueData>(boss)
    {
    }
    void Set(const VokPoint& value) override { fValue = value; }
    const VokPoint& Get() const override { return fValue; }

private:
    VokPoint fValue;
};

// Set replaces the whole list, and its length is not compared with that of any list beside it. It
// is empty until set, so a reader that goes by another list's index has to check the size first.
class BoolListData final : public CVokUnknown<IBoolListData> {
public:
    explicit BoolListData(Boss* boss)
        : CVokUnknown<IBoolListData>(boss)
    {
    }
    void Set(const std::vector<bool16>& values) override { fValues = values; }
    const std::vector<bool16>& Get() const override { return fValues; }

private:
    std::vector<bool16> fValues;
};

using FalseData = BoolData<kFalse, Marking::kNone>;
using TrueData = BoolData<kTrue, Marking::kNone>;
using PersistFalseData = BoolData<kFalse, Marking::kMonitored>;
using PersistTrueData = BoolData<kTrue, Marking::kMonitored>;
using UnmonitoredFalseData = BoolData<kFalse, Marking::kUnmonitored>;
using UnmonitoredTrueData = BoolData<kTrue, Marking::kUnmonitored>;
using Int32ValueData = Int32Data<IInt32ValueData, 0>;
using UnsetInt32ValueData = Int32Data<IInt32ValueData, -1>;
using BindingSideData = Int32Data<IBindingSideData, kBindingSideUnset>;
using MovePageOptionData = Int32Data<IMovePageOptionData, kMovePageLimitMixedSizes>;

} // namespace

HOST_IMPLEMENTATION(FalseData, kBoolDataImpl);
HOST_IMPLEMENTATION(TrueData, kBoolDataTrueImpl);
HOST_PERSIST_IMPLEMENTATION(PersistFalseData, kPersistBoolDataImpl);
HOST_PERSIST_IMPLEMENTATION(PersistTrueData, kPersistBoolDataTrueImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredFalseData, kUnmonitoredBoolDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredTrueData, kUnmonitoredBoolDataTrueImpl);
// These flags give a new workspace its first look: guides shown and not locked, column guides
// locked, the document grid in back, and no baseline, document or layout grid shown. Changing the
// type on a line changes that start value.
HOST_PERSIST_IMPLEMENTATION(UnmonitoredFalseData, kBaselineGridShownDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredTrueData, kColumnGuidesLockedDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredFalseData, kDocumentGridShownDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredTrueData, kDocumentGridInBackDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredTrueData, kGuidesShownDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredFalseData, kGuidesLockedDataImpl);
HOST_PERSIST_IMPLEMENTATION(UnmonitoredFalseData, kLayoutGridShownDataImpl);
HOST_IMPLEMENTATION(Int32ValueData, kInt32ValueDataImpl);
HOST_IMPLEMENTATION(UnsetInt32ValueData, kInt32ValueDataUnsetImpl);
HOST_IMPLEMENTATION(BindingSideData, kBindingSideDataImpl);
HOST_IMPLEMENTATION(MovePageOptionData, kMovePageOptionDataImpl);
HOST_IMPLEMENTATION(TargetRefData, kTargetRefDataImpl);
HOST_IMPLEMENTATION(ObjectRefData, kObjectRefDataImpl);
HOST_IMPLEMENTATION(UIDListData, kUIDListDataImpl);
HOST_IMPLEMENTATION(StringValueData, kStringValueDataImpl);
HOST_IMPLEMENTATION(PointValueData, kPointValueDataImpl);
HOST_IMPLEMENTATION(BoolListData, kBoolListDataImpl);
