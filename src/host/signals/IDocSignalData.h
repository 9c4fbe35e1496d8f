#pragma once
// The data of a document signal: the document, the object the signal is about (the
// new-document options, the command that changes the document), a file and UI flags.

#include "host/base/QivFile.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocSignalData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xe1e};

    /// The object is held counted until the data change or go.
    virtual void Set(const IVokUnknown* object, const QivFile& file, const UIDRef& document, int32 uiFlags)
        = 0;
    virtual const UIDRef& GetDocumentRef() const = 0;
    /// Not counted; nullptr when none was given.
    virtual IVokUnknown* GetOptions() const = 0;
    virtual const QivFile& GetFile() const = 0;
    virtual int32 GetUIFlags() const = 0;
};
