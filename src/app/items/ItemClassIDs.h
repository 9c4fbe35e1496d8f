#pragma once
// Boss classes and implementations of the application's page items and layers.

#include "host/base/IDs.h"

inline constexpr ClassID kFrameItemBoss{0x10101};
inline constexpr ClassID kGuideItemBoss{0x10102};
inline constexpr ClassID kDocumentLayerBoss{0x10103};
inline constexpr ClassID kSpreadLayerBoss{0x10104};
/// Edits the layout constraints of its items.
inline constexpr ClassID kSetLayoutConstraintsCmdBoss{0x10110};
inline constexpr ClassID kParagraphStyleBoss{0x10111};

inline constexpr ImplementationID kItemLockDataImpl{0x20101};
/// The labels that pages, spreads and frames kept beside their script objects' until host format
/// 1.1; files of older formats have their data folded into the script objects' on opening.
inline constexpr ImplementationID kRetiredScriptLabelImpl{0x20102};
inline constexpr ImplementationID kGuideItemDataImpl{0x20103};
inline constexpr ImplementationID kDocumentLayerImpl{0x20104};
inline constexpr ImplementationID kSpreadLayerLinkImpl{0x20105};
inline constexpr ImplementationID kItemBoundsUtilsImpl{0x20106};
inline constexpr ImplementationID kModelChangeUtilsImpl{0x20107};
inline constexpr ImplementationID kItemHiddenDataImpl{0x20110};
inline constexpr ImplementationID kItemStateUtilsImpl{0x20111};
inline constexpr ImplementationID kFrameContentDataImpl{0x20112};
inline constexpr ImplementationID kActiveContextImpl{0x20113};
inline constexpr ImplementationID kSelectionManagerImpl{0x20114};
inline constexpr ImplementationID kSelectionChangeStateImpl{0x20115};
inline constexpr ImplementationID kPageSelectionSuiteImpl{0x20116};
inline constexpr ImplementationID kSelectionUtilsImpl{0x20117};
inline constexpr ImplementationID kInvalidationUtilsImpl{0x20118};
inline constexpr ImplementationID kStyleNameTableImpl{0x20119};
inline constexpr ImplementationID kTextAttributesImpl{0x2011a};
inline constexpr ImplementationID kTextAttrRealNumberImpl{0x2011b};
inline constexpr ImplementationID kBasedOnStyleImpl{0x2011c};
