#pragma once
// IDs of layout adaptation.

#include "host/base/IDs.h"

inline constexpr ClassID kSetLayoutPolicyCmdBoss{0x582};
inline constexpr ClassID kSnapshotLayoutCmdBoss{0x583};
inline constexpr ClassID kDeleteLayoutSnapshotCmdBoss{0x584};
inline constexpr ClassID kDeleteAllLayoutSnapshotsCmdBoss{0x585};
inline constexpr ClassID kEnableSnapshotBlendingCmdBoss{0x586};

/// The protocol on which the application workspace hears that layout policies changed.
inline constexpr VokIID kLayoutPolicyWorkspaceProtocol{0x16412};

inline constexpr ImplementationID kLayoutObjectImpl{0x563};
inline constexpr ImplementationID kSetLayoutPolicyCmdImpl{0x22220};
inline constexpr ImplementationID kSetLayoutPolicyCmdDataImpl{0x22221};

inline constexpr ImplementationID kLayoutConstraintsImpl{0x22228};
inline constexpr ImplementationID kSetLayoutConstraintsCmdImpl{0x22229};
inline constexpr ImplementationID kSetLayoutConstraintsCmdDataImpl{0x2222a};

/// Protocols on which a change of item constraints is announced to the document's listeners.
inline constexpr VokIID kLayoutConstraintsChangedProtocol{0x563};
inline constexpr VokIID kPageItemAttributesProtocol{0x1d003};

inline constexpr ImplementationID kLayoutSnapshotDataImpl{0x562};
inline constexpr ImplementationID kLayoutSnapshotCmdDataImpl{0x22222};
inline constexpr ImplementationID kSnapshotLayoutCmdImpl{0x22223};
inline constexpr ImplementationID kDeleteLayoutSnapshotCmdImpl{0x22224};
inline constexpr ImplementationID kDeleteAllLayoutSnapshotsCmdImpl{0x22225};
inline constexpr ImplementationID kEnableSnapshotBlendingCmdDataImpl{0x22226};
inline constexpr ImplementationID kEnableSnapshotBlendingCmdImpl{0x22227};
