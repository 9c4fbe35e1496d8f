#pragma once
// IDs of the commands that redistribute pages over spreads and set where spreads bind.

#include "host/base/IDs.h"

inline constexpr ClassID kSetPageBindingCmdBoss{0x52d};
inline constexpr ClassID kShufflePagesCmdBoss{0x531};
inline constexpr ClassID kSetIslandSpreadCmdBoss{0x533};
inline constexpr ClassID kSetBindingLocationCmdBoss{0x534};
inline constexpr ClassID kPrivateSetIslandSpreadCmdBoss{0x540};

inline constexpr ImplementationID kSetPageBindingCmdImpl{0x580};
inline constexpr ImplementationID kShufflePagesCmdImpl{0x585};
inline constexpr ImplementationID kShuffleCmdDataImpl{0x586};
inline constexpr ImplementationID kSetIslandSpreadCmdImpl{0x588};
inline constexpr ImplementationID kSetBindingLocationCmdImpl{0x589};
inline constexpr ImplementationID kPrivateSetIslandSpreadCmdImpl{0x5a1};
inline constexpr ImplementationID kSetPagesPerSpreadCmdImpl{0x2222e};

/// On the document: IBoolData, true when spreads are moved so that their reference point
/// lies at the spread origin after their spine moves.
inline constexpr VokIID kRecentreSpreadsDataIID{0x545};

/// The binding location command's value for a location derived from each spread's pages.
inline constexpr int32 kComputedBindingLocation = -1;
