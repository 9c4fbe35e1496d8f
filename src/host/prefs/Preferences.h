#pragma once
// Finding preferences: a document's are on its workspace, the application's on the session's.

#include "host/om/InterfacePtr.h"

class IDocumentNode;

/// A counted reference to interface iid of the document's workspace; with a nullptr
/// document, of the application's workspace. nullptr when the workspace lacks it.
IVokUnknown* QueryPreferences(VokIID iid, const IDocumentNode* document);
/// A counted reference to interface iid of the application's workspace.
IVokUnknown* QuerySessionPreferences(VokIID iid);

template <class T> InterfacePtr<T> QueryPreferences(const IDocumentNode* document, VokIID iid = T::kIID)
{
    return InterfacePtr<T>(static_cast<T*>(QueryPreferences(iid, document)));
}
template <class T> InterfacePtr<T> QuerySessionPreferences(VokIID iid = T::kIID)
{
    return InterfacePtr<T>(static_cast<T*>(QuerySessionPreferences(iid)));
}
