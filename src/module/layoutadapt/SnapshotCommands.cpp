// The commands that take, delete and blend the layout snapshots of pages. Each page keeps its
// snapshots in its own snapshot data, under its own UID; pages without it are skipped.

#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/cmddata/IEnableSnapshotBlendingCmdData.h"
#include "module/interfaces/cmddata/ILayoutSnapshotCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "module/plugin/ImplementationRegistration.h"

class LayoutSnapshotCmdData final : public CVokUnknown<ILayoutSnapshotCmdData> {
public:
    explicit LayoutSnapshotCmdData(Boss* boss)
        : CVokUnknown<ILayoutSnapshotCmdData>(boss)
    {
    }
};

class EnableSnapshotBlendingCmdData final : public CVokUnknown<IEnableSnapshotBlendingCmdData> {
public:
    explicit EnableSnapshotBlendingCmdData(Boss* boss)
        : CVokUnknown<IEnableSnapshotBlendingCmdData>(boss)
    {
    }

    void SetBlendingMode(int32 mode) override { fMode = mode; }
    int32 GetBlendingMode() const override { return fMode; }

private:
    int32 fMode = 0;
};

namespace {
/// The snapshot commands announce nothing: the changed data is their only effect.
class SnapshotCommand : public Command {
public:
    using Command::Command;

protected:
    void DoNotify() override { }

    /// Calls work with each page of the item list that keeps snapshots.
    template <class Work> void ForEachPage(Work&& work) const
    {
        const UIDList& pages = GetItemList();
        for (int32 i = 0; i < pages.Length(); ++i)
            if (InterfacePtr<ILayoutSnapshotData> data(pages.GetRef(i)); data)
                work(pages.At(i), data.get());
    }

    /// The base text size of the pages' document.
    VokReal DocumentBaseTextSize() const
    {
        IDataBase* db = GetItemList().GetDataBase();
        InterfacePtr<IDocumentNode> document(db, db ? db->GetRootUID() : kInvalidUID);
        VokReal size = kDefaultBaseTextSize;
        GetBaseTextSize(size, document.get());
        return size;
    }

    /// The page's rounded key at its present size.
    static VokPoint KeyOf(ILayoutSnapshotData* data, VokReal baseTextSize)
    {
        InterfacePtr<IGeometry> page(data);
        return page ? PageSnapshotKey(page.get(), baseTextSize) : VokPoint{};
    }
};
} // namespace

class SnapshotLayoutCmd final : public SnapshotCommand {
public:
    using SnapshotCommand::SnapshotCommand;

protected:
    void Execute() override
    {
        Data<ILayoutSnapshotCmdData>();
        const VokReal size = DocumentBaseTextSize();
        ForEachPage(
            [&](UID page, ILayoutSnapshotData* data) { data->TakeSnapshot(page, KeyOf(data, size), size); });
    }
    VokString CreateName() override { return VokString::Key("kSnapshotLayoutCmdString"); }
};

class DeleteLayoutSnapshotCmd final : public SnapshotCommand {
public:
    using SnapshotCommand::SnapshotCommand;

protected:
    void Execute() override
    {
        Data<ILayoutSnapshotCmdData>();
        const VokReal size = DocumentBaseTextSize();
        ForEachPage(
            [&](UID page, ILayoutSnapshotData* data) { data->DeleteSnapshot(page, KeyOf(data, size)); });
    }
    VokString CreateName() override { return VokString::Key("kDeleteLayoutSnapshotCmdString"); }
};

class DeleteAllLayoutSnapshotsCmd final : public SnapshotCommand {
public:
    using SnapshotCommand::SnapshotCommand;

protected:
    void Execute() override
    {
        Data<ILayoutSnapshotCmdData>();
        ForEachPage([](UID page, ILayoutSnapshotData* data) { data->DeleteAllSnapshots(page); });
    }
    VokString CreateName() override { return VokString::Key("kDeleteAllLayoutSnapshotsCmdString"); }
};

class EnableSnapshotBlendingCmd final : public SnapshotCommand {
public:
    using SnapshotCommand::SnapshotCommand;

protected:
    void Execute() override
    {
        const int32 mode = Data<IEnableSnapshotBlendingCmdData>().GetBlendingMode();
        // A mode no page can hold is refused.
        if (!ILayoutSnapshotData::IsBlendingMode(mode)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        ForEachPage([mode](UID, ILayoutSnapshotData* data) { data->SetBlendingMode(mode); });
    }
    VokString CreateName() override { return VokString::Key("kEnableSnapshotBlendingCmdString"); }
};

REGISTER_IMPLEMENTATION(LayoutSnapshotCmdData, kLayoutSnapshotCmdDataImpl);
REGISTER_IMPLEMENTATION(EnableSnapshotBlendingCmdData, kEnableSnapshotBlendingCmdDataImpl);
REGISTER_IMPLEMENTATION(SnapshotLayoutCmd, kSnapshotLayoutCmdImpl);
REGISTER_IMPLEMENTATION(DeleteLayoutSnapshotCmd, kDeleteLayoutSnapshotCmdImpl);
REGISTER_IMPLEMENTATION(DeleteAllLayoutSnapshotsCmd, kDeleteAllLayoutSnapshotsCmdImpl);
REGISTER_IMPLEMENTATION(EnableSnapshotBlendingCmd, kEnableSnapshotBlendingCmdImpl);
