#pragma once
// A test of a text object's attributes, by which text recomposition picks what it composes.

#include "host/om/IVokUnknown.h"

class AttributeChecker {
public:
    /// wholeStory: a match recomposes all of the object's text, not only the matching part.
    /// The application's stories have no smaller runs, so it composes whole stories either way.
    explicit AttributeChecker(bool16 wholeStory)
        : fWholeStory(wholeStory)
    {
    }
    virtual ~AttributeChecker() = default;

    /// Whether the text object (a boss with ITextModel) is to be composed again.
    virtual bool16 Test(const IVokUnknown* textObject) const = 0;
    bool16 WholeStory() const { return fWholeStory; }

private:
    bool16 fWholeStory;
};
