#pragma once
// Implementations of the application's text: stories, their containers and grid alignment,
// and composing a document's text again. The application lays no text out; a container
// records what it was asked to compose.

#include "host/base/IDs.h"

inline constexpr ImplementationID kTextModelImpl{0x20320};
inline constexpr ImplementationID kTextContainerImpl{0x20321};
inline constexpr ImplementationID kGridAlignmentAttrImpl{0x20322};
inline constexpr ImplementationID kDocumentTextRecomposeImpl{0x20323};
