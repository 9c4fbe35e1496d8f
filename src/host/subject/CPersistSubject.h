#pragma once
// The subject of an object that is stored with its document. Observers are not stored: they
// attach again when they are made.

#include "host/subject/CSubject.h"

class CPersistSubject : public CSubject {
public:
    explicit CPersistSubject(Boss* boss)
        : CSubject(boss)
    {
    }
    ~CPersistSubject() override = default;
};
