#pragma once
// Two flags of a workspace (the application's and each document's) that only the document
// set-up of scripts reaches. The host acts on neither: each is kept and stored.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IOprbPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1f19};
    /// Non-zero is set.
    virtual uint8 Get() const = 0;
    virtual void Set(uint8 value) = 0;
};

/// Sets the IOprbPrefs of the workspace of its ITargetRefData's object: that object's
/// document's, or the application's for an object outside any document. The new value is
/// the command's own IOprbPrefs.
inline constexpr ClassID kSetOprbPrefsCmdBoss{0x1f23};

class ISuolPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7312};
    virtual bool16 Get() const = 0;
    virtual void Set(bool16 value) = 0;
};

/// Sets the ISuolPrefs of a document's workspace, or of the application's for a reference
/// without a database.
inline constexpr ClassID kSetSuolPrefsCmdBoss{0x731d};
class ISuolPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7313};
    virtual void Set(const UIDRef& document, bool16 value) = 0;
    virtual const UIDRef& GetDocument() const = 0;
    virtual bool16 GetValue() const = 0;
};
