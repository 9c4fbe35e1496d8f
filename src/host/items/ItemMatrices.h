#pragma once
// The matrices of an object that item code asks for by the object alone.

#include "host/base/Geometry.h"
#include "host/items/ITransform.h"
#include "host/om/InterfacePtr.h"

/// From the object's inner coordinates to the pasteboard; the identity for an object without
/// ITransform.
inline VokMatrix InnerToPasteboardMatrix(const IVokUnknown* object)
{
    InterfacePtr<ITransform> transform(object, ITransform::kIID);
    return transform ? transform->GetInnerToPasteboardMatrix() : VokMatrix{};
}
