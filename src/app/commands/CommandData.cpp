// The data of the item commands. Command data is not stored.

#include "app/commands/CommandImplIDs.h"
#include "host/cmd/ICommand.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/commands/ICommandListData.h"
#include "host/commands/IResizeItemsCmdData.h"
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
    void SetMode(int32 mode) override { fMode = mode; }
    int32 GetMode() const override { return fMode; }

private:
    std::vector<VokRect> fBounds;
    Transform::CoordinateSpace fSpace;
    Geometry::BoundsKind fKind = Geometry::BoundsKind::kPath;
    int32 fMode = 0;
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

} // namespace

HOST_IMPLEMENTATION(CommandListData, kCommandListDataImpl);
HOST_IMPLEMENTATION(BoundsCmdData, kBoundsCmdDataImpl);
HOST_IMPLEMENTATION(ResizeItemsCmdData, kResizeItemsCmdDataImpl);
