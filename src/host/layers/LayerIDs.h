#pragma once
// Commands on the layers of spreads, by the class IDs that plug-ins run them with.

#include "host/base/IDs.h"

/// Gives each spread of the item list the content and guide layers it lacks, one pair for
/// each document layer, in the document's order: the pages' content layer as child 0, then
/// the content layers and the guide layers, the guides behind or in front as the document's
/// layer list says.
inline constexpr ClassID kAddSpreadLayersCmdBoss{0x316};
/// Puts the guide layers of every spread and master spread of a document (ITargetRefData)
/// behind the content layers, or in front of them (IBoolData false).
inline constexpr ClassID kMoveGuideLayersCmdBoss{0x330d};
