// The commands that give spreads their layers, add a document layer and move guide layers.
#include "app/items/ItemClassIDs.h"
#include "app/layers/LayerClassIDs.h"
#include "app/layers/SpreadLayers.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IDocumentLayer.h"
#include "host/layers/ILayerList.h"
#include "host/layers/LayerIDs.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/ISubject.h"

namespace {

InterfacePtr<ILayerList> QueryLayerList(IDataBase* db)
{
    return db ? InterfacePtr<ILayerList>(db, db->GetRootUID()) : InterfacePtr<ILayerList>();
}

void AnnounceLayerChange(IDataBase* db, ClassID change, ICommand* command)
{
    if (!db)
        return;
    if (InterfacePtr<ISubject> document{db, db->GetRootUID()})
        document->ModelChange(change, ILayerList::kIID, command, nullptr);
}

class AddSpreadLayersCmd final : public Command {
public:
    explicit AddSpreadLayersCmd(Boss* boss)
        : Command(boss)
    {
    }

    // The spreads of a document without a layer list get nothing.
    void Execute() override
    {
        const UIDList& spreads = GetItemList();
        InterfacePtr<ILayerList> layers = QueryLayerList(spreads.GetDataBase());
        if (!layers)
            return;
        for (int32 i = 0; i < spreads.Length(); ++i)
            ArrangeSpreadLayers(spreads.GetRef(i), *layers);
    }
};

class MoveGuideLayersCmd final : public Command {
public:
    explicit MoveGuideLayersCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        IDataBase* db = Data<ITargetRefData>().GetDataBase();
        InterfacePtr<ILayerList> layers = QueryLayerList(db);
        if (!layers) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        layers->SetGuidesInBack(Data<IBoolData>().Get());
        ArrangeAllSpreadLayers(db, *layers);
    }

    void DoNotify() override
    {
        AnnounceLayerChange(Data<ITargetRefData>().GetDataBase(), kMoveGuideLayersCmdBoss, this);
    }

    VokString CreateName() override { return VokString("Move Guide Layers"); }
};

class NewDocumentLayerCmd final : public Command {
public:
    explicit NewDocumentLayerCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        IDataBase* db = Data<ITargetRefData>().GetDataBase();
        InterfacePtr<ILayerList> layers = QueryLayerList(db);
        // A list without its pages layer belongs to no document that spreads could take layers from.
        if (!layers || layers->GetPagesLayerUID() == kInvalidUID) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        const UID layer = db->NewObject(kDocumentLayerBoss);
        InterfacePtr<IDocumentLayer> named(db, layer);
        if (!named) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        named->SetName(Data<IStringValueData>().Get());
        layers->InsertLayer(layer, -1);
        ArrangeAllSpreadLayers(db, *layers);
        SetItemList(UIDList(UIDRef(db, layer)));
    }

    void DoNotify() override
    {
        AnnounceLayerChange(GetItemList().GetDataBase(), kNewDocumentLayerCmdBoss, this);
    }

    VokString CreateName() override { return VokString("New Layer"); }
};

} // namespace

HOST_IMPLEMENTATION(AddSpreadLayersCmd, kAddSpreadLayersCmdImpl);
HOST_IMPLEMENTATION(MoveGuideLayersCmd, kMoveGuideLayersCmdImpl);
HOST_IMPLEMENTATION(NewDocumentLayerCmd, kNewDocumentLayerCmdImpl);
