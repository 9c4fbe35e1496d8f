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

    /// Opens a duplication from source into target; duplications nest, and each Set is
    /// matched by one Restore, which gives back the pair that was open before.
    virtual void Set(IDataBase* source, IDataBase* target) = 0;
    virtual void Restore() = 0;
    /// The databases of the innermost open duplication; nullptr when none is open.
    virtual IDataBase* GetSource() const = 0;
    virtual IDataBase* GetTarget() const = 0;
};

/// Opens a duplication on the session's state for the life of the scope, so that every way
/// out, an exception included, restores it. Nothing when the session keeps no state.
class DuplicationScope {
public:
    DuplicationScope(IDataBase* source, IDataBase* target);
    ~DuplicationScope();
    DuplicationScope(const DuplicationScope&) = delete;
    DuplicationScope& operator=(const DuplicationScope&) = delete;

private:
    IDuplicationState* fState = nullptr;
};
