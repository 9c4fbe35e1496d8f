#pragma once
// IDs of the model-to-model listeners that keep pages and spreads in line after a change, and
// of the messages they hear and post.

#include "host/base/IDs.h"
#include "host/m2m/IM2MMessageListener.h"
#include "host/subject/IModelChangeUtils.h"

inline constexpr ImplementationID kPageSizeM2MListenerImpl{0x5fe};
inline constexpr ImplementationID kSpreadGeometryM2MListenerImpl{0x5aa};
inline constexpr ImplementationID kSpreadHierarchyM2MListenerImpl{0x5c1};
inline constexpr ImplementationID kLayoutViewComposerM2MListenerImpl{0x5a9};

/// Posted to a spread when the pages on it changed, so that it arranges them again.
inline constexpr M2MMessageID kArrangePagesMessage{0x55a};
/// Posted to the document when a spread's geometry or transform changed: restack the spreads.
inline constexpr M2MMessageID kRestackSpreadsMessage{0x557};
/// A page's bounds changed (sent about its spread, as its subject hears it).
inline constexpr M2MMessageID kPageBoundsChangedMessage{kPageGeometryChangedMessage.Get()};
/// Items of a page are to be laid out again although its size stayed.
inline constexpr M2MMessageID kRelayoutPageMessage{0x560};
/// Posted to a page resized by its master page.
inline constexpr M2MMessageID kResizedByMasterMessage{0x567};
/// A page's master page changed its place.
inline constexpr M2MMessageID kMasterPlacementMessage{0x142b};
/// Further hierarchy messages: a child is moved within its parent, before and after a
/// reordering, and an object's master link changed.
inline constexpr M2MMessageID kChildMovedMessage{0x2c6e};
inline constexpr M2MMessageID kReorderingMessage{0x2c6b};
inline constexpr M2MMessageID kReorderedChildrenMessage{0x2c6c};
inline constexpr M2MMessageID kMasterLinkMessage{0x2c74};

/// The change and protocol on which the changed spread layers of a spread are announced.
inline constexpr ClassID kSpreadLayersChangedChange{0x301};
inline constexpr VokIID kSpreadLayersProtocol{0x311};
/// The change and protocol on which a change of a spread's pages is announced.
inline constexpr ClassID kSpreadPagesChangedChange{0x2cd3};
inline constexpr VokIID kSpreadPagesProtocol{0x55c};
