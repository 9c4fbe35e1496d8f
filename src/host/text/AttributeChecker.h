#pragma once
// A test of a text object's attributes, by which text recomposition picks what it composes.

#include "host/om/IVokUnknown.h"

/// A match recomposes the whole story: the application's stories have no smaller runs.
class AttributeChecker {
public:
    virtual ~AttributeChecker() = default;

    /// Whether the text object (a boss with ITextModel) is to be composed again.
    virtual bool16 Test(const IVokUnknown* textObject) const = 0;
};
