#pragma once
// Sending the duplicate-spread signal, so that the responders copy what the pages carry
// (margins, columns, colour labels, script labels, sections, layout policies).

#include "host/db/UIDRef.h"

class ICommand;

/// Sends the signal from sender with the pairs (sources[i], newSpreads[i]). copyMarginsAndColumns
/// is the signal's flag. Nothing is sent when the signal manager cannot be made. The
/// responders' errors stay in the global error code.
void SendDuplicateSpreadSignal(ICommand* sender, const UIDList& sources, const UIDList& newSpreads,
    bool16 copyMarginsAndColumns = kTrue);
