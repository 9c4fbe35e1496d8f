#include "host/items/geometry/InnerToOuter.h"

#include "host/items/IHierarchy.h"
#include "host/items/geometry/ITransform.h"
#include "host/om/InterfacePtr.h"

namespace {

// An object without a transform of its own (a spread layer) shares its parent's coordinates.
VokMatrix InnerToSpace(Transform::Space space, const IVokUnknown* object)
{
    if (InterfacePtr<ITransform> transform(object, ITransform::kIID); transform) {
        switch (space) {
        case Transform::Space::kInner:
            return {};
        case Transform::Space::kParent:
            return transform->GetInnerToParentMatrix();
        case Transform::Space::kSpread:
            return transform->GetInnerToSpreadMatrix();
        case Transform::Space::kPasteboard:
            return transform->GetInnerToPasteboardMatrix();
        }
        return {};
    }
    if (space == Transform::Space::kInner || space == Transform::Space::kParent)
        return {};
    InterfacePtr<IHierarchy> node(object, IHierarchy::kIID);
    InterfacePtr<IHierarchy> parent(node ? node->QueryParent() : nullptr);
    return parent ? InnerToSpace(space, parent.get()) : VokMatrix{};
}

} // namespace

VokMatrix InnerToOuterMatrix(const Transform::CoordinateSpace& space, const IVokUnknown* object)
{
    return InnerToSpace(space.kind, object) * space.matrix;
}

VokMatrix InnerToPasteboardMatrix(const IVokUnknown* object)
{
    return InnerToOuterMatrix(Transform::PasteboardCoordinates(), object);
}
