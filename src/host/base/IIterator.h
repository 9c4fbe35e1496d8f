#pragma once
// A walk over objects of a database, forwards or backwards.

#include "host/db/UIDRef.h"

class IIterator {
public:
    virtual ~IIterator() = default;
    virtual UIDRef FirstItem() = 0;
    virtual UIDRef NextItem() = 0;
    virtual UIDRef LastItem() = 0;
    virtual UIDRef PreviousItem() = 0;
};
