/*
 * Constants that identify the boss classes and implementations of documents, workspaces and
 * swatches, one shared definition for each including file.
 */
#pragma once
// Boss classes and implementations of documents, workspaces and swatches.

#include "host/base/IDs.h"

inline constexpr ClassID kDocWorkspaceBoss{0x2210};
inline constexpr ClassID kSessionWorkspaceBoss{0x2211};
inline constexpr ClassID kSwatchBoss{0x1f10};

inline constexpr ImplementationID kDocumentNodeImpl{0x20301};
inline constexpr ImplementationID kWorkspaceNodeImpl{0x20302};
inline constexpr ImplementationID kWorkspaceSubjectImpl{0x20303};
inline constexpr ImplementationID kSwatchListImpl{0x20310};
inline constexpr ImplementationID kSwatchPaintImpl{0x20311};
inline constexpr ImplementationID kSwatchUtilsImpl{0x20312};

/// The create-document command; its data is INewDocOptions.
inline constexpr ClassID kCreateDocumentCmdBoss{0xe04};
inline constexpr ImplementationID kNewDocOptionsImpl{0x20313};
inline constexpr ImplementationID kCreateDocumentCmdImpl{0x20314};
// The values 0x20315 and 0x20316 are not defined in this header; search for them elsewhere before
// giving them to a new implementation.
inline constexpr ImplementationID kOverlapObserverImpl{0x20317};
