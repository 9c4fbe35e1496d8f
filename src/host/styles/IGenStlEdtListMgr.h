#pragma once
// The ordered list of named styles of one kind that a workspace keeps, as the host's generic
// style-list editor drives it (the document presets are such a list).

#include "host/om/IVokUnknown.h"

class IGenStlEdtListMgr : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x54d};
};
