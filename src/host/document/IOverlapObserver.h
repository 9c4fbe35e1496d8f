#pragma once
// The document's overlap observer: another component's observer that the document boss
// carries, attached to the document's subject for the overlap protocol when a document is
// made or opened.

#include "host/base/IDs.h"

/// The interface under which the document boss carries the observer (an IObserver).
inline constexpr VokIID IID_IOVERLAPOBSERVER{0x509};
/// The protocol it hears.
inline constexpr VokIID kOverlapProtocol{0x301};
