/*
 * Maps an item's inner coordinates into a requested space, the step on which the bounds, scale and
 * transform code builds.
 */
#include "app/items/ItemSpaces.h"

#include "host/items/geometry/ITransform.h"
#include "host/om/InterfacePtr.h"

VokMatrix InnerToSpace(const UIDRef& item, const Transform::CoordinateSpace& space)
{
    InterfacePtr<ITransform> transform(item);
    VokMatrix m;
    if (transform) {
        switch (space.kind) {
        case Transform::Space::kPasteboard:
            m = transform->GetInnerToPasteboardMatrix();
            break;
        case Transform::Space::kParent:
            m = transform->GetInnerToParentMatrix();
            break;
        case Transform::Space::kSpread:
            m = transform->GetInnerToSpreadMatrix();
            break;
        case Transform::Space::kInner:
            break;
        }
    }
    // The left factor acts first, so space.matrix works on coordinates that are already in the
    // chosen kind of space.
    return m * space.matrix;
}
