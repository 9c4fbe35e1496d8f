#pragma once
// The host's side of model-to-model messages: sending, and processing at the end of a transaction.

#include "host/m2m/IM2MMessageListener.h"

#include <functional>
#include <initializer_list>

class Boss;

namespace M2M {
/// Sends a message about object, as PreDirty does with the interface's ID; kind 0, delivered
/// also to the object's ancestors (list 3) and descendants (list 2). Listeners hear messages
/// sent inside a transaction only.
void Send(const Boss& object, M2MMessageID id);
void Send(const UIDRef& object, M2MMessageID id);
/// Delivers a message about object to its ancestors only: a child that was about to be added
/// when it was sent, so that it had none yet, has them now.
void SendToAncestors(const Boss& object, M2MMessageID id);
/// Watches every message sent, inside a transaction or not; answers the tap it replaces.
using Tap = std::function<void(const UIDRef& object, M2MMessageID id)>;
Tap SetTap(Tap tap);
/// Posts a message about target to target itself, as a listener's helper does: kind 3 matches
/// list 4, kind 1 or 2 list 3, kind 0 list 1. Heard only inside a transaction.
void Post(const UIDRef& target, int32 kind, M2MMessageID id);
/// Whether that post would reach only data still to be processed: some sub-listener hears
/// it, and each one that does holds data for target, collected for the next round or held by
/// the round under way behind the data being processed. False outside a transaction.
bool IsWaiting(const UIDRef& target, int32 kind, M2MMessageID id);
/// Hands a listener boss to the host; it hears messages from then on.
void AddListener(const IVokUnknown* listener);
/// Declares boss classes that carry IM2MMessageListener, for AttachDeclaredListeners. Returns
/// true, so that a static initializer can call it.
bool DeclareListenerClasses(std::initializer_list<ClassID> classes);
/// Makes one boss of each declared class whose implementations are registered and adds it.
void AttachDeclaredListeners();
/// Takes back a listener that AddListener handed over, with the data it collected.
void RemoveListener(const IVokUnknown* listener);
void RemoveAllListeners();
/// The order in which objects' data are processed: lower first (pages, spreads, the document).
void SetProcessingRank(std::function<int32(ClassID)> rank);
/// Processes what the transaction collected, round after round; drops it when failing.
/// Answers kMessageRoundsExhaustedError when the rounds do not settle.
ErrorCode EndTransaction(bool failing);
/// The most rounds one transaction may take.
inline constexpr int32 kMaxRounds = 64;
} // namespace M2M
