#pragma once
// Model-to-model messages: what a change says about an object before it happens. PreDirty
// sends the interface's ID about the object it marks; the hierarchy sends its own messages.
// Until the listeners take them, one receiver may be installed (the listener machinery, or
// a test that watches what a change says).

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"

#include <functional>

using ModelMessageID = IDType<struct ModelMessageSpace>;

/// A node's children change (about the node).
inline constexpr ModelMessageID kChildrenChangedMessage{0x2c66};
/// An object was added to a parent (about the object).
inline constexpr ModelMessageID kAddedToParentMessage{0x2c67};
/// An object is about to be removed from its parent (about the object).
inline constexpr ModelMessageID kRemovingFromParentMessage{0x2c68};
/// An object is reordered among its siblings (about the object).
inline constexpr ModelMessageID kReorderedMessage{0x2c69};
/// An object gets another parent (about the object).
inline constexpr ModelMessageID kParentChangedMessage{0x2c6a};

/// The message that PreDirty sends for an interface: its ID.
inline ModelMessageID MessageOfInterface(VokIID iid)
{
    return ModelMessageID{iid.Get()};
}

namespace ModelMessages {
using Receiver = std::function<void(const UIDRef& object, ModelMessageID message)>;

/// Installs the receiver and answers the one it replaces; an empty receiver drops messages.
Receiver SetReceiver(Receiver receiver);
/// Sends a message about an object of a database; objects outside any database send nothing.
void Send(const UIDRef& object, ModelMessageID message);
} // namespace ModelMessages
