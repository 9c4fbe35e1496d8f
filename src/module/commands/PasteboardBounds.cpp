#include "module/commands/PasteboardBounds.h"

#include "host/items/Transform.h"
#include "module/interfaces/ISpread.h"

// The pasteboard is not measured yet: the spread's pages, without any margin around them.
VokRect CalcSpreadPasteboardBounds(ISpread* spread)
{
    return spread ? spread->GetAllPagesBounds(Transform::SpreadCoordinates()) : kZeroRect;
}
