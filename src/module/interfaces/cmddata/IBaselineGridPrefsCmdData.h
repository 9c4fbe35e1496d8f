#pragma once
// The data of the baseline grid command. kBool16Unchanged, -1.0 and kInvalidUID leave a value
// as it is; the relative-to value always applies.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IBaselineGridPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x525};

    /// The target is a document (an invalid UID with no database: the application) or an
    /// object that carries baseline grid preferences of its own.
    virtual void Set(const UIDRef& target, bool16 shown, const VokReal& increment, const VokReal& start,
        const VokReal& viewThreshold, const UID& color)
        = 0;
    /// The root of the target's database when the target has a database and a valid UID;
    /// else the null reference.
    virtual UIDRef GetDocumentRootRef() const = 0;
    virtual UIDRef GetTarget() const = 0;
    virtual bool16 GetShown() const = 0;
    virtual VokReal GetIncrement() const = 0;
    virtual VokReal GetStart() const = 0;
    virtual VokReal GetViewThreshold() const = 0;
    virtual UID GetColor() const = 0;
    virtual void SetRelativeTo(int32 relativeTo) = 0;
    virtual int32 GetRelativeTo() const = 0;
};
