#pragma once
// IDs of the commands that insert, move, restack and delete spreads, of their data, and of
// the observer that keeps the current spread when spreads go.

#include "host/base/IDs.h"
#include "host/base/Types.h"
#include "host/masters/MasterCommandIDs.h"

// Boss classes.
/// Restacks the spreads from the index of IInt32ValueData (-1: the last n, n the item count).
inline constexpr ClassID kAdjustSpreadTransformCmdBoss{0x503};
inline constexpr ClassID kNewSpreadCmdBoss{0x505};
inline constexpr ClassID kDeleteSpreadCmdBoss{0x506};
inline constexpr ClassID kMoveSpreadCmdBoss{0x507};
inline constexpr ClassID kPrivateInsertSpreadCmdBoss{0x53f};
inline constexpr ClassID kPrivateRemoveItemsFromSpreadCmdBoss{0x54d};
inline constexpr ClassID kPrivateMovePageInHierarchyCmdBoss{0x54f};

// Implementations.
inline constexpr ImplementationID kNewSpreadCmdImpl{0x50e};
inline constexpr ImplementationID kDeleteSpreadCmdImpl{0x510};
inline constexpr ImplementationID kMoveSpreadCmdImpl{0x511};
inline constexpr ImplementationID kPrivateRemoveItemsFromSpreadCmdImpl{0x51e};
inline constexpr ImplementationID kAdjustSpreadTransformCmdImpl{0x525};
inline constexpr ImplementationID kNewSpreadCmdDataImpl{0x536};
inline constexpr ImplementationID kPrivateMovePageInHierarchyCmdImpl{0x577};
inline constexpr ImplementationID kPrivateInsertSpreadCmdImpl{0x5a0};
inline constexpr ImplementationID kMoveToSpreadCmdImpl{0x5a3};
inline constexpr ImplementationID kDeleteSpreadOrMasterObsImpl{0x5f8};

// Interfaces.
/// The observer on the document that keeps its current spread when spreads or masters go.
inline constexpr VokIID IID_IDELETESPREADOBSERVER{0x552};

/// The vertical distance between the bounds of two neighbouring spreads on the pasteboard.
inline constexpr VokReal kSpreadStackingGap = 36.0;

// Protocols of the document's subject.
/// The pages of the document came, went or moved: announced by the page and spread commands.
inline constexpr VokIID kPageStructureProtocol{0x527};
/// The hierarchy of page items changed.
inline constexpr VokIID kHierarchyProtocol{0x2c2a};

/// IUIDListData on the remove-items command: the spread layers its items stood in.
inline constexpr VokIID IID_IITEMPARENTSDATA{0x553};
