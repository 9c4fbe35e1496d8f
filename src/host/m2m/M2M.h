#pragma once
// The host's side of model-to-model messages: sending, and processing at the end of a transaction.

#include "host/m2m/IM2MMessageListener.h"

#include <functional>

class Boss;

namespace M2M {
/// Sends a message about object, as PreDirty does with the interface's ID; kind 0, delivered
/// also to the object's ancestors (list 3) and descendants (list 2). Listeners hear messages
/// sent inside a transaction only.
void Send(const Boss& object, M2MMessageID id);
void Send(const UIDRef& object, M2MMessageID id);
/// Watches every message sent, inside a transaction or not; answers the tap it replaces.
using Tap = std::function<void(const UIDRef& object, M2MMessageID id)>;
Tap SetTap(Tap tap);
/// Hands a listener boss to the host; it hears messages from then on.
void AddListener(const IVokUnknown* listener);
void RemoveAllListeners();
/// The order in which objects' data are processed: lower first (pages, spreads, the document).
void SetProcessingRank(std::function<int32(ClassID)> rank);
/// Processes what the transaction collected, round after round; drops it when failing.
/// Answers kMessageRoundsExhaustedError when the rounds do not settle.
ErrorCode EndTransaction(bool failing);
/// The most rounds one transaction may take.
inline constexpr int32 kMaxRounds = 64;
} // namespace M2M
