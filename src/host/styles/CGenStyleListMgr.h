#pragma once
// The base of a workspace's style list: the ordered UIDs of its style objects (in the
// workspace's database), their names, unique names, and the add, rename and delete commands
// of the kind, which a derived class names. The list is stored: a count, then the UIDs.

#include "host/db/PersistUIDList.h"
#include "host/om/CVokUnknown.h"
#include "host/styles/IGenStlEdtListMgr.h"

class CGenStyleListMgr : public CVokUnknown<IGenStlEdtListMgr> {
public:
    explicit CGenStyleListMgr(Boss* boss);
    ~CGenStyleListMgr() override = default;

    int32 GetNumStyles() const override { return fList.Length(); }
    VokString GetNthStyleName(int32 index) const override;
    VokString GetNthStyleDescription(int32) const override { return {}; }
    bool16 IsNthStyleEditable(int32 index) const override;
    bool16 CanDeleteNthStyle(int32 index) const override;
    int32 GetStyleIndexByName(const VokString& name) const override;

    ErrorCode SetNthStyleName(int32 index, const VokString& name) override;
    VokString GetUniqueStyleName(const VokString& base) const override;
    ErrorCode AddStyle(const VokString& name) override { return CopyNthStyle(-1, name); }
    ErrorCode CopyNthStyle(int32 index, const VokString& name) override;
    ErrorCode DeleteNthStyle(int32 index) override;

    void ListInsert(UID style, int32 position) override;
    void ListRemove(int32 index) override;
    void ListReplace(UID style, int32 index) override;
    UIDRef GetNthStyleRef(int32 index) const override;

    VokIID GetLockInfoIID() const override;

    void ReadWrite(IVokStream* s, ImplementationID id) { fList.ReadWrite(s, id); }

protected:
    bool IsIndex(int32 index) const { return index >= 0 && index < GetNumStyles(); }
    /// The workspace that holds the list, as the commands' list reference.
    UIDRef ListRef() const;

private:
    PersistUIDList fList;
};
