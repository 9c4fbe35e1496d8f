#pragma once
// IDs of what the application gives duplications: copying items, layers and master spreads
// between documents, master item links, the item map and spread links, the values that spreads
// carry over to their copies, and the documents' working mode.

#include "host/base/IDs.h"

inline constexpr ImplementationID kCopyItemsCmdImpl{0x20d01};
inline constexpr ImplementationID kCopyItemsCmdDataImpl{0x20d02};
inline constexpr ImplementationID kLayerUtilsImpl{0x20d03};
inline constexpr ImplementationID kItemSpreadUtilsImpl{0x20d04};
inline constexpr ImplementationID kMasterItemLinkImpl{0x20d05};
inline constexpr ImplementationID kMasterItemOverridesImpl{0x20d06};
inline constexpr ImplementationID kMasterOverrideUtilsImpl{0x20d07};
inline constexpr ImplementationID kDuplicatedItemMapImpl{0x20d08};
inline constexpr ImplementationID kCreateMasterSpreadCmdImpl{0x20d09};
inline constexpr ImplementationID kSpreadLinkUtilsImpl{0x20d0a};
inline constexpr ImplementationID kSpreadLinkDataImpl{0x20d0b};
inline constexpr ImplementationID kSectionUtilsImpl{0x20d0c};
inline constexpr ImplementationID kNewSectionCmdImpl{0x20d0d};

/// IPersistUIDData on spreads: the object the spread is linked to.
inline constexpr VokIID IID_ISPREADLINKDATA{0x10d01};
/// IBoolData on documents: whether the document's spreads are linked (ISpreadLinkUtils).
inline constexpr VokIID IID_IDOCUMENTLINKFLAG{0x10d02};

/// The responders of the duplicate-spread signal.
inline constexpr ClassID kDuplicateSpreadResponderBoss{0x10d01};
inline constexpr ClassID kDuplicateSpreadMarColResponderBoss{0x10d02};
inline constexpr ClassID kDuplicateSpreadColorLabelResponderBoss{0x10d03};
inline constexpr ClassID kDuplicateSpreadScriptLabelResponderBoss{0x10d04};

inline constexpr ImplementationID kSpreadAttributeDataImpl{0x20d80};
inline constexpr ImplementationID kSpreadAttributeUtilsImpl{0x20d81};
inline constexpr ImplementationID kDocumentModeDataImpl{0x20d82};

/// A spread's three host values (ISpreadAttributeData).
inline constexpr VokIID IID_ISPREADATTRIBUTEDATA{0x10d80};
