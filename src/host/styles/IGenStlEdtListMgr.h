#pragma once
// The ordered list of named styles of one kind that a workspace keeps, as the host's generic
// style-list editor drives it (the document presets are such a list). CGenStyleListMgr does
// the bookkeeping; a kind of style derives from it and says what is particular to it.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IKeyTree;

class IGenStlEdtListMgr : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x54d};

    virtual int32 GetNumStyles() const = 0;
    /// The name of the style at index; empty outside the list.
    virtual VokString GetNthStyleName(int32 index) const = 0;
    virtual VokString GetNthStyleDescription(int32 index) const = 0;
    virtual bool16 IsNthStyleEditable(int32 index) const = 0;
    virtual bool16 CanDeleteNthStyle(int32 index) const = 0;
    /// The first style of that name, -1 when none has it.
    virtual int32 GetStyleIndexByName(const VokString& name) const = 0;
    /// The untranslated string key of one of the editor's texts; false for a value it has not.
    virtual bool16 GetStringKey(int32 which, VokString* out) const = 0;
    /// The ID under which the editor knows this kind of style.
    virtual ClassID GetEditorKindID() const = 0;
    /// The file that exported styles of this kind are written to.
    virtual void GetFileCreatorAndType(uint32* creator, uint32* type) const = 0;
    virtual void GetFileMagicByte(char* out) const = 0;
    virtual void GetFileExtension(VokString* out) const = 0;

    /// Renames the style at index through the kind's rename command; its error.
    virtual ErrorCode SetNthStyleName(int32 index, const VokString& name) = 0;
    /// A name no style of the list has: base with " copy" (and a number) after it, or for an
    /// empty base the kind's pattern of new names, numbered from 1.
    virtual VokString GetUniqueStyleName(const VokString& base) const = 0;
    /// A new style with default settings, named name, through the kind's add command.
    virtual ErrorCode AddStyle(const VokString& name) = 0;
    /// A new style, named name, with the settings of the style at index (defaults for -1).
    virtual ErrorCode CopyNthStyle(int32 index, const VokString& name) = 0;
    virtual ErrorCode DeleteNthStyle(int32 index) = 0;
    /// Edits the style at index; 1 after a confirmed edit, else 0.
    virtual int32 EditNthStyle(int32 index, bool16 isNew) = 0;

    /// position -1 appends.
    virtual void ListInsert(UID style, int32 position) = 0;
    virtual void ListRemove(int32 index) = 0;
    virtual void ListReplace(UID style, int32 index) = 0;

    virtual void CopyStyleData(const UIDRef& from, const UIDRef& to) = 0;
    /// The style at index in the list's database; a reference with kInvalidUID outside the list.
    virtual UIDRef GetNthStyleRef(int32 index) const = 0;
    /// A counted key tree of the style at index, for export.
    virtual IKeyTree* MakeExportTree(int32 index) = 0;

    virtual VokString GetNewStyleNamePattern() const = 0;
    virtual ClassID GetAddStyleCmdClassID() const = 0;
    virtual ClassID GetRenameStyleCmdClassID() const = 0;
    virtual ClassID GetDeleteStyleCmdClassID() const = 0;
    virtual ClassID GetStyleClassID() const = 0;
    virtual VokIID GetListInterfaceID() const = 0;
    virtual VokIID GetLockInfoIID() const = 0;
};
