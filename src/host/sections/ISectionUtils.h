#pragma once
// Questions about the sections of a document (a utility interface).

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IDataBase;

class ISectionUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x4c0c};

    /// Whether no section of the document has prefix as its prefix; except counts as free
    /// (a section's own prefix when it is renamed). The empty prefix is always free.
    virtual bool16 IsPrefixFree(
        IDataBase* document, const VokString& prefix, const VokString& except) const = 0;
};
