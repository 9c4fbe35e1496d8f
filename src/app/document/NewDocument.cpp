/*
 * Builds an empty document from the root down: root object, workspace, layers, then the settings
 * copied from the application. The workspace must exist before the settings are copied, because
 * they are stored on it. A missing root, workspace, node or set of layers gives nullptr and drops
 * the half-made database, while a missing preference is skipped.
 */
#include "app/document/NewDocument.h"

#include "app/document/DocumentNode.h"
#include "app/layers/SpreadLayers.h"
#include "app/resources/AppClassIDs.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/data/IBoolData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/layers/ILayerList.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IGuidePrefs.h"

std::unique_ptr<IDataBase> MakeDocumentDataBase(std::string name)
{
    auto db = CreateDataBase(std::move(name));
    const UID root = db->NewObject(kDocBoss);
    if (root == kInvalidUID)
        return nullptr;
    db->SetRootUID(root);
    const UID workspace = db->NewObject(kDocWorkspaceBoss);
    InterfacePtr<DocumentNode> node(db.get(), root, IDocumentNode::kIID);
    if (workspace == kInvalidUID || !node)
        return nullptr;
    node->SetWorkspaceUID(workspace);
    if (!MakeDocumentLayers(db.get()))
        return nullptr;
    // The guide layers lie where the document's guide preferences, taken from the
    // application's, draw the guides.
    InterfacePtr<IGuidePrefs> guides(db.get(), workspace);
    InterfacePtr<ILayerList> layers(db.get(), root);
    if (guides && layers)
        layers->SetGuidesInBack(guides->GetInBack());

    // The show and lock flags start as the application's.
    for (VokIID flag : kWorkspaceFlagIIDs) {
        InterfacePtr<IBoolData> from = QuerySessionPreferences<IBoolData>(flag);
        InterfacePtr<IBoolData> to(db.get(), workspace, flag);
        if (from && to)
            to->Set(from->Get());
    }
    // Building the document has changed the database, so the mark is cleared last.
    db->SetModified(false);
    return db;
}
