// The data of the item commands. Command data is not stored.

#include "app/commands/CommandImplIDs.h"
#include "host/cmd/ICommand.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/commands/ICommandListData.h"
#include "host/commands/IResizeItemsCmdData.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <vector>

namespace {

class CommandListData final : public CVokUnknown<ICommandListData> {
public:
    explicit CommandListData(Boss* boss)
        : CVokUnknown<ICommandListData>(boss)
    {
    }
    void Append(ICommand* cmd) override
    {
        if (!cmd)
            return;
        cmd->AddRef();
        fCommands.emplace_back(cmd);
    }
    int32 Length() const override { return int32(fCommands.size()); }
    ICommand* GetCommand(int32 index) const override
    {
        return index >= 0 && index < Length() ? fCommands[std::size_t(index)].get() : nullptr;
    }

private:
    std::vector<InterfacePtr<ICommand>> fCommands;
};

class BoundsCmdData final : public CVokUnknown<IBoundsCmdData> {
public:
    explicit BoundsCmdData(Boss* boss)
        : CVokUnknown<IBoundsCmdData>(boss)
    {
    }
    void Set(const std::vector<VokRect>& bounds, const Transform::CoordinateSpace& space,
        Geometry::BoundsKind kind) override
    {
        fBounds = bounds;
        fSpace = space;
        fKind = kind;
    }
    const std::vector<VokRect>& GetBounds() const override { return fBounds; }
    const Transform::CoordinateSpace& GetSpace() const override { return fSpace; }
    Geometry::BoundsKind GetBoundsKind() const override { return fKind; }

private:
    std::vector<VokRect> fBounds;
    Transform::CoordinateSpace fSpace;
    Geometry::BoundsKind fKind = Geometry::BoundsKind::kPath;
};

class ResizeItemsCmdData final : public CVokUnknown<IResizeItemsCmdData> {
public:
    explicit ResizeItemsCmdData(Boss* boss)
        : CVokUnknown<IResizeItemsCmdData>(boss)
    {
    }
    void SetResize(const Transform::CoordinateSpace& space, Geometry::BoundsKind kind,
        const Transform::TransformOrigin& origin, const ItemResizeRecord& record, int32 options) override
    {
        fSpace = space;
        fKind = kind;
        fOrigin = origin;
        fRecord = record;
        fOptions = options;
    }
    const Transform::CoordinateSpace& GetSpace() const override { return fSpace; }
    Geometry::BoundsKind GetBoundsKind() const override { return fKind; }
    const Transform::TransformOrigin& GetOrigin() const override { return fOrigin; }
    const ItemResizeRecord& GetRecord() const override { return fRecord; }
    int32 GetOptions() const override { return fOptions; }

private:
    Transform::CoordinateSpace fSpace;
    Geometry::BoundsKind fKind = Geometry::BoundsKind::kPath;
    Transform::TransformOrigin fOrigin;
    ItemResizeRecord fRecord;
    int32 fOptions = kResizeOptionNone;
};

class TargetRefData final : public CVokUnknown<ITargetRefData> {
public:
    explicit TargetRefData(Boss* boss)
        : CVokUnknown<ITargetRefData>(boss)
    {
    }
    void Set(const UIDRef& target) override { fRef = target; }
    void SetObject(const IVokUnknown* obj) override { fRef = ::GetUIDRef(obj); }
    void SetDataBaseUID(IDataBase* db, UID uid) override { fRef = UIDRef(db, uid); }
    UIDRef GetRef() const override { return fRef; }
    IDataBase* GetDataBase() const override { return fRef.GetDataBase(); }
    UID GetUID() const override { return fRef.GetUID(); }

private:
    UIDRef fRef;
};

class Int32ValueData final : public CVokUnknown<IInt32ValueData> {
public:
    explicit Int32ValueData(Boss* boss)
        : CVokUnknown<IInt32ValueData>(boss)
    {
    }
    void Set(int32 value) override { fValue = value; }
    int32 Get() const override { return fValue; }

private:
    int32 fValue = 0;
};

class BoolData final : public CVokUnknown<IBoolData> {
public:
    explicit BoolData(Boss* boss)
        : CVokUnknown<IBoolData>(boss)
    {
    }
    void Set(bool16 value) override { fValue = value; }
    bool16 Get() const override { return fValue; }

private:
    bool16 fValue = kFalse;
};

class ObjectRefData final : public CVokUnknown<IObjectRefData> {
public:
    explicit ObjectRefData(Boss* boss)
        : CVokUnknown<IObjectRefData>(boss)
    {
    }
    void Set(const UIDRef& ref, const IVokUnknown* object) override
    {
        if (object)
            object->AddRef();
        fObject.reset(const_cast<IVokUnknown*>(object));
        fRef = ref;
    }
    IVokUnknown* GetObject() const override { return fObject.get(); }
    UIDRef GetRef() const override { return fRef; }

private:
    InterfacePtr<IVokUnknown> fObject;
    UIDRef fRef;
};

} // namespace

HOST_IMPLEMENTATION(CommandListData, kCommandListDataImpl);
HOST_IMPLEMENTATION(BoundsCmdData, kBoundsCmdDataImpl);
HOST_IMPLEMENTATION(ResizeItemsCmdData, kResizeItemsCmdDataImpl);
HOST_IMPLEMENTATION(TargetRefData, kCmdTargetRefDataImpl);
HOST_IMPLEMENTATION(Int32ValueData, kCmdInt32ValueDataImpl);
HOST_IMPLEMENTATION(ObjectRefData, kCmdObjectRefDataImpl);
HOST_IMPLEMENTATION(BoolData, kCmdBoolDataImpl);
