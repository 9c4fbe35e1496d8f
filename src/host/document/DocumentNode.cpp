/*
 * Looks up the root UID and casts the interface that kIID names.
 */
#include "host/document/IDocumentNode.h"

#include "host/db/IDataBase.h"

IDocumentNode* QueryDocumentNode(IDataBase* db)
{
    return db ? static_cast<IDocumentNode*>(db->Instantiate(db->GetRootUID(), IDocumentNode::kIID)) : nullptr;
}
