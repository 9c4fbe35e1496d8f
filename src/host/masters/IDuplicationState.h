#pragma once
// What a duplication between documents has copied so far: which object of the target stands
// for which object of the source, so that copies made later refer to the earlier copies.
// Kept on the session, for the whole run of the application.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDuplicationState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x159};

    /// Records that copy, in target, is the copy of original, in source.
    virtual void RecordCopy(IDataBase* source, IDataBase* target, UID original, UID copy) = 0;
    /// The copy recorded for original; kInvalidUID when there is none.
    virtual UID FindCopy(IDataBase* source, IDataBase* target, UID original) const = 0;

    /// Makes source and target the databases of the work in progress (a duplication, or a
    /// change that responders may copy objects for), until Restore gives back the pair that
    /// was current before.
    virtual void Set(IDataBase* source, IDataBase* target) = 0;
    virtual void Restore() = 0;
    /// The pair of the work in progress; both nullptr when there is none.
    virtual IDataBase* GetSource() const = 0;
    virtual IDataBase* GetTarget() const = 0;
};
